#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// How much of the screen's light a window of rewards takes away.
inline constexpr float kRewardBackdropDarkness = 0.9f;

Builder LevelUpWindow();
Builder ChestWindow();
Builder RouletteWindow();
Builder RouletteSlot();

}  // namespace driftshot
