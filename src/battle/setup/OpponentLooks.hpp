#pragma once

#include "engine/render/Sprite.hpp"

// A premade opponent's looks. Each is drawn from all but the last of its kind, and stored for the battle.
namespace driftshot {

Sprite DrawRandomFlag();
/// One for each of the crew.
void DrawRandomSkins();

/// The flag that was drawn last. If what is stored names none, another is drawn.
Sprite OpponentFlag();
/// The face of the first of its crew who does not look like the player.
Sprite OpponentPortrait();

}  // namespace driftshot
