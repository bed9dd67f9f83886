#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

struct TemplateList;

/// An empty hull. Its origin is level with the centres of its bottom cells, half way along.
Builder HullTemplate(int material, int size);
/// A piece. Its origin is where `RaftPartsValues` puts it in its base cell.
Builder PieceTemplate(int material, int typeId);

/// A panel, 900 by 520 canvas units, with the player's raft, weapons and boosters.
Builder RaftPreviewPanel();

/// Fills in the hulls, pieces, stickers and debris, and the effects of hitting and breaking them.
void AddRaftTemplates(TemplateList& templates);

}  // namespace driftshot
