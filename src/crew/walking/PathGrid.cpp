/*
 * Searches the cells depth first: `GetPath` lets `RunCheck` go from node to node, trying the
 * neighbours nearest to the end first, and the positions are collected while the calls return.
 */
#include "crew/walking/PathGrid.hpp"

#include <limits>

namespace driftshot {

int PathGrid::GetNearestNode(Vec2 targetPosition, std::optional<int> lastNode) const {
  int nearest = 0;
  float least = std::numeric_limits<float>::max();
  for (int node = 0; node < std::ssize(m_Nodes); ++node) {
    const float distance = glm::distance(m_Nodes[node].position, targetPosition);
    if (node == lastNode || distance >= least) continue;
    nearest = node;
    least = distance;
  }
  return nearest;
}

std::vector<Vec2> PathGrid::GetPath(int start, int end) const {
  std::vector<bool> visited(m_Nodes.size());
  std::vector<Vec2> path;
  RunCheck(start, end, visited, path);
  return path;
}

// `Visited` is not cleared on a dead end, so each node is entered once at most and the search must
// finish. The end is pushed first and the start last, hence the backward order. The start itself
// may be blocked.
bool PathGrid::RunCheck(int node, int EndPoint, std::vector<bool>& Visited, std::vector<Vec2>& path) const {
  Visited[node] = true;
  std::vector<int> neighbours = Neighbours(node);
  std::ranges::stable_sort(neighbours, {},
                           [&](int next) { return glm::distance(m_Nodes[next].position, m_Nodes[EndPoint].position); });

  const auto leadsToEnd = [&](int next) {
    const bool isOpen = !Visited[next] && m_Nodes[next].WalkableIndex != A_Node::Walkable::Blocked;
    return isOpen && RunCheck(next, EndPoint, Visited, path);
  };
  if (node != EndPoint && std::ranges::none_of(neighbours, leadsToEnd)) return false;

  path.push_back(m_Nodes[node].position);
  return true;
}

// With four rows, node 5 has 6, 4, 1 and 9. Node 3 is the top of its column, and without the first
// check node 4, the bottom of the next, would count as its neighbour.
std::vector<int> PathGrid::Neighbours(int node) const {
  std::vector<int> neighbours;
  if ((node + 1) % m_Rows != 0) neighbours.push_back(node + 1);
  if (node % m_Rows != 0) neighbours.push_back(node - 1);
  if (node >= m_Rows) neighbours.push_back(node - m_Rows);
  if (node + m_Rows < std::ssize(m_Nodes)) neighbours.push_back(node + m_Rows);
  return neighbours;
}

}  // namespace driftshot
