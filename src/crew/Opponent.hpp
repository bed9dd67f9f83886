#pragma once

#include <string>

namespace driftshot {

// How the opponent's crew is fitted out: as the stored captain that the lobby chose, or else as the lobby drew it.

/// Empty when the stored choice names no skin.
std::string OpponentSkin(int crewId);
/// Drawn at random for a made-up opponent, and the plainest of all while the player is new.
std::string OpponentWeapon(int crewId);

}  // namespace driftshot
