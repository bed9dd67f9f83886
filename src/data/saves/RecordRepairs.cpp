#include "data/saves/RecordRepairs.hpp"

#include <algorithm>

#include "data/league/LeaderboardData.hpp"
#include "data/missions/MissionRules.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "data/rewards/RewardRecords.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/saves/SummaryRecords.hpp"

namespace driftshot {
namespace {

/// Unlike a count, a score can be negative.
void MendScore(int& score, int fallback, Repairs& repairs) {
  if (score >= -Repairs::kLargestCount && score <= Repairs::kLargestCount) return;
  repairs.Note("Score");
  score = fallback;
}

bool IsPlayable(const std::shared_ptr<Mission>& mission) {
  if (!mission || std::ranges::count(kMissionScopes, mission->Scope) == 0) return false;
  const Reward& reward = mission->Reward;
  const bool canBePaid = reward.CurrencyType == CurrencyType::SC || reward.CurrencyType == CurrencyType::HC;
  return canBePaid && reward.Amount >= 0 && reward.Amount <= Repairs::kLargestCount && mission->Amount >= 0;
}

bool HasEveryScope(const MissionList& missions, int leastOfEach) {
  return std::ranges::all_of(missions, IsPlayable) && std::ranges::all_of(kMissionScopes, [&](TimeScope scope) {
           return std::ssize(MissionsOfScope(missions, scope)) >= leastOfEach;
         });
}

}  // namespace

void MendUserData(UserData& data, const CatalogItems& catalog, Repairs& repairs) {
  const UserData starter = UserData::Starter();
  enum class Slot { Required, Optional };
  const auto mendSlots = [&](auto UserData::*slots, ItemClassType itemClass, Slot kind) {
    for (size_t slot = 0; slot < (data.*slots).size(); ++slot) {
      std::string& id = (data.*slots)[slot];
      const auto* item = catalog.Find(id);
      if (item ? (*item)->ItemClassType() == itemClass : id.empty() && kind == Slot::Optional) continue;
      repairs.Note("equipment");
      id = (starter.*slots)[slot];
    }
  };
  mendSlots(&UserData::EquipedBoosters, ItemClassType::Booster, Slot::Optional);
  mendSlots(&UserData::EquipedWeapons, ItemClassType::WeaponSkin, Slot::Required);
  mendSlots(&UserData::EquipedCharSkins, ItemClassType::CharacterSkin, Slot::Required);
  mendSlots(&UserData::EquipedCharEmojies, ItemClassType::Emoji, Slot::Optional);

  for (int material = 0; material < kRaftMaterialCount; ++material) {
    if (ReadRaftBuild(data.RaftData, material)) continue;
    repairs.Note("raft build");
    WriteStarterRaftBuild(data.RaftData, material);
  }
  // Plastic is the only material that every player owns.
  if (data.CurrentRaftType < 0 || data.CurrentRaftType >= kRaftMaterialCount) {
    repairs.Note("CurrentRaftType");
    data.CurrentRaftType = starter.CurrentRaftType;
  }

  repairs.Clamp("MusicVolume", data.MusicVolume, 0.f, 1.f);
  repairs.Clamp("SoundVolume", data.SoundVolume, 0.f, 1.f);
}

void MendSummary(BasicUserInfoData& summary, std::span<const PlayerLevel> levels, Repairs& repairs) {
  repairs.Clamp("Level", summary.Level, levels.front().Level, levels.back().Level);
  MendScore(summary.Score, levels[summary.Level - levels.front().Level].Required, repairs);
  repairs.MendCount("TotalWins", summary.TotalWins);
  repairs.MendCount("TotalMatch", summary.TotalMatch);
  repairs.MendCount("WinStrikes", summary.WinStrikes);
  repairs.MendCount("DailyGrantedLootBoxes", summary.DailyGrantedLootBoxes);
}

void MendCurrencies(CurrencySaveData& currencies, Repairs& repairs) {
  repairs.MendCount("HC", currencies.HC);
  repairs.MendCount("SC", currencies.SC);
}

void MendMissions(MissionsResult& missions, std::span<const MissionData> definitions, Repairs& repairs) {
  if (!HasEveryScope(missions.Missions, 1)) throw JsonError("bad Missions");
  if (!HasEveryScope(missions.AllMissions, kMissionsPerScope)) {
    repairs.Note("AllMissions");
    missions.AllMissions = MakeMissionPool(definitions);
  }
  for (const auto& mission : missions.Missions) {
    repairs.Clamp("Achieved", mission->Achieved, 0.f, static_cast<float>(Repairs::kLargestCount));
  }
}

void MendLeague(LeaderboardFullData& league, std::string_view playerId, Repairs& repairs) {
  auto& rows = league.UserDataList;
  if (std::ranges::count(rows, playerId, &LeaderboardUserData::PlayerID) != 1) throw JsonError("bad UserDataList");
  for (LeaderboardUserData& row : rows) {
    MendScore(row.Score, 0, repairs);
    repairs.Clamp("Position", row.Position, 1, static_cast<int>(rows.size()));
  }
  repairs.Clamp("CurrentRank", league.CurrentRank, LeaderboardRank::Gold, LeaderboardRank::Bronze);
}

}  // namespace driftshot
