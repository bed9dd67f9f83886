#pragma once

#include <array>
#include <string_view>

#include "data/player/RaftBuild.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Sprite.hpp"

// A premade opponent's looks. Each is drawn from all but the last of its kind, and stored for the battle.
namespace driftshot {

/// Which flag and which skins of the crew, as indexes into their lists.
struct PremadeLooks {
  int flag = 0;
  std::array<int, kRaftCrewSize> skins{};
  bool operator==(const PremadeLooks&) const = default;
};

/// The looks that go with a premade opponent's name, so that a name that comes back in a later match comes back with
/// the same face and flag, and is taken for the same sailor.
PremadeLooks LooksOfName(std::string_view name, int flags, int skins);
/// Draws that come out the same for a name in every match and every run, for the rest of what goes with it.
RandomGenerator DrawsOfName(std::string_view name);

/// Stores and gives the flag of the opponent of that name.
Sprite DrawFlagFor(std::string_view name);
/// Stores the skin of each of its crew.
void DrawSkinsFor(std::string_view name);

/// The flag that was drawn last. If what is stored names none, that of the stored name is drawn.
Sprite OpponentFlag();
/// The face of the first of its crew who does not look like the player.
Sprite OpponentPortrait();

}  // namespace driftshot
