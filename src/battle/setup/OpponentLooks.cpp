#include "battle/setup/OpponentLooks.hpp"

#include "battle/setup/MatchKeys.hpp"
#include "crew/CrewSkins.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "raft/build/RaftBuild.hpp"

namespace driftshot {

Sprite DrawRandomFlag() {
  const std::vector<Sprite> flags = Sprite::AllIn("SpriteBase/Countries");
  const int index = Random::Index(flags.size() - 1);
  Service<KeyValueStore>().SetInt(MatchKeys::kFlagIndex, index);
  return flags.at(index);
}

void DrawRandomSkins() {
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    Service<KeyValueStore>().SetInt(MatchKeys::SkinIndex(crewId), Random::Index(CrewSkinIds().size() - 1));
  }
}

}  // namespace driftshot
