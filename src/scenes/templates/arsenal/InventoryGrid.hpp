#pragma once

#include <string>

#include "scenes/kit/Widget.hpp"

namespace driftshot {

/// A scrolling grid of items with its `InventoryScrollerController`, and no background. The cells share its width, and
/// want 180 to 230 each.
Kit::Widget InventoryGrid(std::string name, const Place& place, int cellsPerRow = 2);

/// The `HighlightItem` of a cell or a slot. It covers its parent, on whose upper right corner the dot sits.
Kit::Widget ItemBadge();

}  // namespace driftshot
