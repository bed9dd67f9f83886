#pragma once

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"

namespace driftshot {

/// How much of the screen's light a window of rewards takes away.
inline constexpr float kRewardBackdropDarkness = 0.9f;

/// Holds any number of the windows' prize cells.
Builder PrizeShelf(std::string name, const Place& place);

Builder LevelUpWindow();
Builder ChestWindow();
Builder RouletteWindow();
Builder RouletteSlot();

}  // namespace driftshot
