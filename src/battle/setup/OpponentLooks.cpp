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

}  // namespace

Sprite DrawRandomFlag() {
  const std::vector<Sprite> flags = AllFlags();
  const int index = Random::Index(flags.size() - 1);
  Service<KeyValueStore>().SetInt(MatchKeys::kFlagIndex, index);
  return flags.at(index);
}

void DrawRandomSkins() {
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    Service<KeyValueStore>().SetInt(MatchKeys::SkinIndex(crewId), Random::Index(CrewSkinIds().size() - 1));
  }
}

Sprite OpponentFlag() {
  const std::vector<Sprite> flags = AllFlags();
  const int index = Service<KeyValueStore>().GetInt(MatchKeys::kFlagIndex, -1);
  return index >= 0 && index < std::ssize(flags) ? flags[index] : DrawRandomFlag();
}

Sprite OpponentPortrait() {
  Sprite portrait;
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    portrait = PlayerDataSO::GetPlayerAvatar(OpponentSkin(crewId));
    if (portrait != Locate::Player().PLAYERAVATAR()) break;
  }
  return portrait;
}

}  // namespace driftshot
