/*
 * Finds a way over a raft's cells and hands it to one crew member. Each call samples the cells
 * through physics afresh, builds a `PathGrid` from them, and searches between the nodes nearest to
 * the two positions. The cells' objects are gathered on the first call and kept, but their
 * positions are read each time, so the hull may move.
 */
#include "crew/walking/PathFinding.hpp"

#include "core/Layers.hpp"
#include "crew/walking/PathGrid.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kCellRadius = 0.33f;
constexpr float kFloorReach = 1.f;
constexpr Vec2 kHeadroom{0.1f, 0.5f};
constexpr Vec2 kFootholdOffset{0.f, -0.2f};
constexpr float kFootholdRadius = 0.05f;

// A free cell with no raft piece within one unit below it is blocked. An occupied one is blocked
// where a piece fills its middle but leaves the foothold 0.2 lower empty.
A_Node::Walkable WalkabilityAt(Vec2 cell) {
  using enum A_Node::Walkable;
  if (!Physics::Overlap(Shape::Circle(cell, kCellRadius), {Layers::Raft, Layers::Character})) {
    const Hit below = Physics::Raycast(cell, {0.f, -1.f}, kFloorReach, {Layers::Raft});
    const auto floor = below ? below.collider->Object().Get<Raft>() : nullptr;
    return floor && floor->HasFlatTop() ? Standable : Blocked;
  }
  const bool isOverhang = Physics::Overlap(Shape::Box(cell, kHeadroom), {Layers::Raft}) &&
                          !Physics::Overlap(Shape::Circle(cell + kFootholdOffset, kFootholdRadius), {Layers::Raft});
  return isOverhang ? Blocked : Passable;
}

}  // namespace

void PathFinding::CalculatePath(Ref<CrewMember> crewMember, Vec2 startPosition, Vec2 endPosition,
                                CrewMember::WalkType walkType) {
  CharacterSC = crewMember;
  CharacterPosition = startPosition;
  TargetPosition = endPosition;
  if (_ParentSlot.empty()) GetSlotsTransforms();
  FindWalkablePosition(walkType);
}

void PathFinding::GetSlotsTransforms() {
  for (const auto column : SlotsParent->Children()) _ParentSlot.push_back({column->Children()});
}

void PathFinding::FindWalkablePosition(CrewMember::WalkType walkType) {
  std::vector<A_Node> nodes;
  for (const ParentSlot& column : _ParentSlot) {
    for (const auto slot : column.slots) nodes.push_back({slot->Position2D(), WalkabilityAt(slot->Position2D())});
  }
  // Every column must be as tall as the first, because the grid finds neighbours by counting in
  // rows.
  const PathGrid grid(std::move(nodes), static_cast<int>(_ParentSlot.at(0).slots.size()));

  const int end = grid.GetNearestNode(TargetPosition);
  // Leaving out the end makes a member that is already nearest to its home cell start from another
  // one.
  const int start = walkType == CrewMember::WalkType::ReturnToPosition ? grid.GetNearestNode(CharacterPosition, end)
                                                                       : grid.GetNearestNode(CharacterPosition);
  if (auto path = grid.GetPath(start, end); !path.empty()) PathCompleted(std::move(path));
}

void PathFinding::PathCompleted(std::vector<Vec2> path) {
  // Start and end on one cell give a single point, so the exact positions take its place.
  if (path.size() < 2) path = {TargetPosition, CharacterPosition};
  // The way runs backwards and its last point is the start, so of five points index 3 is the first
  // to walk to.
  CharacterSC->m_NodePathIndex = static_cast<int>(path.size()) - 2;
  CharacterSC->m_NodePath = std::move(path);
}

}  // namespace driftshot
