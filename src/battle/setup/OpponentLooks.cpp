/*
 * Turns an opponent's name into a flag and crew skins by hashing the name into a generator's seed,
 * then stores the drawn indexes for later reading. Nothing but the name and the list lengths
 * enters a draw, so adding a flag or skin can change the looks of known names.
 */
#include "battle/setup/OpponentLooks.hpp"

#include "battle/setup/MatchKeys.hpp"
#include "crew/CrewSkins.hpp"
#include "crew/Opponent.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/RaftBuild.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

std::vector<Sprite> AllFlags() { return Sprite::AllIn("SpriteBase/Countries"); }

/// The same on every platform and in every run, which a standard hash need not be.
std::uint64_t StableHash(std::string_view text) {
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash = kOffsetBasis;
  // The cast keeps bytes above 127 from being sign-extended where `char` is signed, which would
  // give another hash there. The product wraps modulo 2^64, as unsigned arithmetic defines.
  for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
  return hash;
}

/// All but the last, as the random draws take them.
int IndexBelowLast(RandomGenerator& generator, int count) { return generator.Range(0, std::max(count - 1, 0)); }

}  // namespace

RandomGenerator DrawsOfName(std::string_view name) { return RandomGenerator(StableHash(name)); }

PremadeLooks LooksOfName(std::string_view name, int flags, int skins) {
  RandomGenerator generator = DrawsOfName(name);
  // The flag and the skins come from one generator in this order, so a draw put between them would
  // change the skins of every name.
  PremadeLooks looks{.flag = IndexBelowLast(generator, flags)};
  for (int& skin : looks.skins) skin = IndexBelowLast(generator, skins);
  return looks;
}

Sprite DrawFlagFor(std::string_view name) {
  const std::vector<Sprite> flags = AllFlags();
  // No skins are needed here. Their count of 0 is clamped to the range from 0 to 0, and the result
  // is dropped.
  const int index = LooksOfName(name, static_cast<int>(flags.size()), 0).flag;
  Service<KeyValueStore>().SetInt(MatchKeys::kFlagIndex, index);
  return flags.at(index);
}

void DrawSkinsFor(std::string_view name) {
  const PremadeLooks looks = LooksOfName(name, 0, static_cast<int>(CrewSkinIds().size()));
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    Service<KeyValueStore>().SetInt(MatchKeys::SkinIndex(crewId), looks.skins.at(crewId));
  }
}

Sprite OpponentFlag() {
  const std::vector<Sprite> flags = AllFlags();
  // The default of -1 makes a missing key fail the range test below, just as an index past the end
  // does.
  const int index = Service<KeyValueStore>().GetInt(MatchKeys::kFlagIndex, -1);
  return index >= 0 && index < std::ssize(flags) ? flags[index]
                                                 : DrawFlagFor(Service<KeyValueStore>().GetString(MatchKeys::kName));
}

Sprite OpponentPortrait() {
  // If the whole crew shares the player's face, the loop runs out and the last member's portrait
  // is given.
  Sprite portrait;
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    portrait = PlayerDataSO::GetPlayerAvatar(OpponentSkin(crewId));
    if (portrait != Locate::Player().PLAYERAVATAR()) break;
  }
  return portrait;
}

}  // namespace driftshot
