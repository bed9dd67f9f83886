#pragma once

#include "core/tools/GameTools.hpp"
#include "data/player/BadgeTag.hpp"
#include "scenes/kit/Widget.hpp"

namespace driftshot {

namespace Kit {

/// A badge that shows while the way to something new leads through `tag`. It covers its parent, on whose upper right
/// corner the dot sits.
Widget MenuBadge(BadgeTag tag);

/// Gives one of the kit's buttons a `BaseItemCell_V2` that knows every colour, and starts it in that one.
Widget Recolourable(const Widget& button, GameTools::BaseColorType colour);

}  // namespace Kit

}  // namespace driftshot
