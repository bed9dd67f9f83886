#pragma once

#include <optional>

#include "data/player/RaftBuild.hpp"

// Where pieces and crew may go. `BoatSlot::SurroundingsFor` and `Dragable::Shape` supply the arguments.
namespace driftshot {

/// What a cell holds. `Dragged` is the very thing that is being moved, which keeps its cells until it is dropped.
enum class Holding { Nothing, Dragged, Crew, FlatPiece, SlopedPiece };

/// A target cell and those around it. One that lies outside the grid has no value.
struct Surroundings {
  Holding cell = Holding::Nothing;
  std::optional<Holding> below;
  std::optional<Holding> above;
  /// To the right of the cell above.
  std::optional<Holding> overhang;
};

/// On the deck, or on a flat piece.
bool IsSupported(const Surroundings& target);

// Whether a cell shows as a good target, for each class of shape. A crew member counts as one cell.

bool CheckEmptySlot_1x1(const Surroundings& target);
bool CheckEmptySlot_1x2(const Surroundings& target);
bool CheckEmptySlot_ShapeL(const Surroundings& target);
/// The one of those three that goes with the shape.
bool ShowsAsValid(const PieceShape& shape, const Surroundings& target);

/// Whether a piece, new or moved, goes there when it is let go. A crew member in the cell is then thrown off.
bool CanDropPiece(const PieceShape& shape, const Surroundings& target);
bool CanDropCrew(const Surroundings& target);
/// For a member who is not yet among the `crewAboard`.
bool CanAddCrew(const Surroundings& target, int crewAboard);

}  // namespace driftshot
