#pragma once

#include "core/GameManager.hpp"

namespace driftshot {

/// What the game manager's start-up makes, and how it sets up the home scene and the battle scene.
GameManager::StartUpSteps StartUpSteps();

}  // namespace driftshot
