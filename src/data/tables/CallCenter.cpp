/*
 * Gives typed access to the design tables, each method tying one record type to one table path.
 * Apart from the badges, for which a stored record takes precedence, and the player's user data,
 * which comes from the opponent list, the results come straight from ReadDesignTable and belong to
 * the caller.
 */
#include "data/tables/CallCenter.hpp"

#include "data/missions/Mission.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/tables/DesignTable.hpp"
#include "data/tables/LocalUsers.hpp"

namespace driftshot {

HighlightData CallCenter::HighlightData() const {
  // The type is written with its namespace because inside the class the plain name means this
  // method.
  if (auto stored = LoadRecord<driftshot::HighlightData>(SaveKeys::kBadges)) return std::move(*stored);
  return ReadDesignTable<driftshot::HighlightData>("RefactorData/HighlightData");
}

TutorialStageData CallCenter::TutorialStageData() const {
  return ReadDesignTable<driftshot::TutorialStageData>("RefactorData/TutorialStageData");
}

WorldMapInfo CallCenter::WorldMapInfo() const {
  return ReadDesignTable<driftshot::WorldMapInfo>("RefactorData/WorldMapInfo");
}

MissionsResult CallCenter::Missions() const { return ReadDesignTable<MissionsResult>("RefactorData/MissionsResult"); }

// Data_Player() returns null, so this does too, and callers have to handle it. The raw pointer
// would not keep a record alive.
const UserData* CallCenter::PlayerUseData() const {
  const auto player = LocalUsers::Data_Player();
  return player ? player->UserData.get() : nullptr;
}

std::vector<MissionData> CallCenter::GetMissionsData() const {
  // Not the table that Missions() reads: that one is a single MissionsResult, this one a list.
  return ReadDesignTable<std::vector<MissionData>>("RefactorData/Missions2");
}

std::vector<PlayerLevel> CallCenter::GetPlayerLevelData() const {
  return ReadDesignTable<std::vector<PlayerLevel>>("RefactorData/Levels");
}

std::vector<SpecialGift> CallCenter::GetSpecialGiftData() const {
  return ReadDesignTable<std::vector<SpecialGift>>("RefactorData/SpecialGifts");
}

std::vector<WorldData> CallCenter::GetWorldData() const {
  return ReadDesignTable<std::vector<WorldData>>("RefactorData/Worlds");
}

std::vector<GeneralItemDetails> CallCenter::GetDropTableDetails() const {
  return ReadDesignTable<std::vector<GeneralItemDetails>>("RefactorData/DropTableDetails");
}

std::vector<GeneralItemDetails> CallCenter::GetCurrencyDetails() const {
  return ReadDesignTable<std::vector<GeneralItemDetails>>("RefactorData/CurrencyDetails");
}

}  // namespace driftshot
