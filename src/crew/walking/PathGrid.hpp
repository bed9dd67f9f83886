#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.hpp"

namespace driftshot {

/// One cell of a raft, as a walker sees it.
struct A_Node {
  enum class Walkable {
    Blocked,
    /// It holds a crew member or a piece, which can be climbed past.
    Passable,
    /// It is free, with a flat floor.
    Standable,
  };

  Vec2 position{0.f};
  Walkable WalkableIndex = Walkable::Blocked;
};

/// A raft's cells, column by column from the left and each from the bottom up. A node is named by its place here.
class PathGrid {
 public:
  PathGrid(std::vector<A_Node> nodes, int rows) : m_Nodes(std::move(nodes)), m_Rows(rows) {}

  /// The first of the nodes that are nearest to a point, leaving out `lastNode`.
  int GetNearestNode(Vec2 targetPosition, std::optional<int> lastNode = {}) const;

  /// The positions along a way from `end` back to `start`; empty if there is none. It always tries the step that
  /// leads nearest to the end first, so the way is natural rather than the shortest.
  std::vector<Vec2> GetPath(int start, int end) const;

 private:
  bool RunCheck(int node, int EndPoint, std::vector<bool>& Visited, std::vector<Vec2>& path) const;
  /// Those to the north, south, west and east that exist.
  std::vector<int> Neighbours(int node) const;

  std::vector<A_Node> m_Nodes;
  int m_Rows;
};

}  // namespace driftshot
