#pragma once

#include "engine/scene/Builder.hpp"
#include "scenes/templates/worlds/WorldLook.hpp"

namespace driftshot {

enum class Coast { AsDrawn, Mirrored };

/// Everything of a world between its sky and its waves, for a battle.
Builder BattleScenery(const WorldLook& look, Coast coast);

/// The same for the home screen, where it shows only while the camera is at that world.
Builder MapScenery(const WorldLook& look);

}  // namespace driftshot
