#pragma once

#include "engine/render/Sprite.hpp"

// A premade opponent's looks. Each is drawn from all but the last of its kind, and stored for the battle.
namespace driftshot {

Sprite DrawRandomFlag();
/// One for each of the crew.
void DrawRandomSkins();

}  // namespace driftshot
