#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// An empty hull, with its origin in the middle of its deck.
Builder HullTemplate(int material, int size);
/// A piece. Its origin is where `RaftPartsValues` puts it in its base cell.
Builder PieceTemplate(int material, int typeId);

/// A panel, 900 by 560 canvas units, with the player's raft, weapons and boosters.
Builder RaftPreviewPanel();

}  // namespace driftshot
