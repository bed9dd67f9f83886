#pragma once

#include <array>
#include <string_view>

#include "data/player/RaftBuild.hpp"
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

Sprite DrawRandomFlag();
/// One for each of the crew.
void DrawRandomSkins();
/// The same, as the opponent of that name looks.
Sprite DrawFlagFor(std::string_view name);
void DrawSkinsFor(std::string_view name);

/// The flag that was drawn last. If what is stored names none, another is drawn.
Sprite OpponentFlag();
/// The face of the first of its crew who does not look like the player.
Sprite OpponentPortrait();

}  // namespace driftshot
