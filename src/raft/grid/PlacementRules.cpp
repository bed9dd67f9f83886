/*
 * Decides from a cell's surroundings whether a piece or crew member may go there, without touching
 * the grid. A shape picks one of three checks for showing a target as good, and the drop tests
 * build on these with stricter terms.
 */
#include "raft/grid/PlacementRules.hpp"

namespace driftshot {
namespace {

/// Crew make way for a piece.
bool MakesWay(Holding holding) { return holding == Holding::Nothing || holding == Holding::Crew; }

// A cell outside the grid has no value and so is not clear, which keeps an L's upper half and
// overhang inside the hull.
bool IsClear(std::optional<Holding> holding) { return holding == Holding::Nothing || holding == Holding::Dragged; }

}  // namespace

bool IsSupported(const Surroundings& target) { return !target.below || target.below == Holding::FlatPiece; }

bool CheckEmptySlot_1x1(const Surroundings& target) {
  return MakesWay(target.cell) ? IsSupported(target) : target.cell == Holding::Dragged;
}

bool CheckEmptySlot_1x2(const Surroundings& target) {
  if (!MakesWay(target.cell)) return target.cell == Holding::Dragged;
  // Unlike an L, a tall piece may not overlap itself: moved down one cell, it finds itself as
  // `Dragged` above and is refused.
  return IsSupported(target) && target.above == Holding::Nothing;
}

bool CheckEmptySlot_ShapeL(const Surroundings& target) {
  return (MakesWay(target.cell) || target.cell == Holding::Dragged) && IsSupported(target) && IsClear(target.above) &&
         IsClear(target.overhang);
}

bool ShowsAsValid(const PieceShape& shape, const Surroundings& target) {
  if (shape.hasOverhang) return CheckEmptySlot_ShapeL(target);
  return shape.isTall ? CheckEmptySlot_1x2(target) : CheckEmptySlot_1x1(target);
}

bool CanDropPiece(const PieceShape& shape, const Surroundings& target) {
  // Only an L can move into a cell of its own; any other piece goes back to where it was.
  return ShowsAsValid(shape, target) && (shape.hasOverhang || MakesWay(target.cell));
}

bool CanDropCrew(const Surroundings& target) { return target.cell == Holding::Nothing && IsSupported(target); }

bool CanAddCrew(const Surroundings& target, int crewAboard) {
  return crewAboard < kRaftCrewSize && CanDropCrew(target);
}

}  // namespace driftshot
