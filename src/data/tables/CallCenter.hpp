#pragma once

#include <vector>

#include "data/player/HighlightData.hpp"
#include "data/player/TutorialStageData.hpp"
#include "data/rewards/RewardRecords.hpp"
#include "data/tables/WorldMapInfo.hpp"

namespace driftshot {

struct MissionData;
struct MissionsResult;
struct UserData;

/// Reads the design tables. It keeps nothing: every call parses its table anew, and throws if that is missing.
class CallCenter {
 public:
  /// The stored badges; the table's, if none are stored or they cannot be read.
  driftshot::HighlightData HighlightData() const;
  driftshot::TutorialStageData TutorialStageData() const;
  driftshot::WorldMapInfo WorldMapInfo() const;
  MissionsResult Missions() const;

  /// The tables are read-only, so these ignore what they are given.
  void TutorialStageData(const driftshot::TutorialStageData&) {}
  void WorldMapInfo(const driftshot::WorldMapInfo&) {}
  void Missions(const MissionsResult&) {}

  /// The user data of the opponent list's record of the player, or null.
  const UserData* PlayerUseData() const;

  std::vector<MissionData> GetMissionsData() const;
  std::vector<PlayerLevel> GetPlayerLevelData() const;
  std::vector<SpecialGift> GetSpecialGiftData() const;
  std::vector<WorldData> GetWorldData() const;
  std::vector<GeneralItemDetails> GetDropTableDetails() const;
  std::vector<GeneralItemDetails> GetCurrencyDetails() const;
};

}  // namespace driftshot
