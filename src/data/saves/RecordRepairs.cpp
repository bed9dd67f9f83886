/*
 * Checks records that have just been read against game rules and design tables, and corrects them
 * in place. `LoadRecord` runs these functions as its `mend` step: whatever they note in `Repairs`
 * makes it set the old text aside and save the mended record, while a `JsonError` makes it drop
 * the record. A sound record must therefore pass through without a note. Equipment is judged by
 * the catalog and the inventory, so both have to be loaded before the user data.
 */
#include "data/saves/RecordRepairs.hpp"

#include <algorithm>

#include "data/league/LeaderboardData.hpp"
#include "data/missions/MissionRules.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "data/rewards/RewardRecords.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/saves/SummaryRecords.hpp"

namespace driftshot {
namespace {

/// Unlike a count, a score can be negative.
void MendScore(int& score, int fallback, Repairs& repairs) {
  // A score that could not be read holds its default, which is within range, so the range test
  // alone would miss it.
  if (score >= -kLargestCount && score <= kLargestCount && !repairs.IsUnreadable("Score")) return;
  repairs.Note("Score");
  score = fallback;
}

/// The highest level that a score reaches; the first for a score below all.
int LevelReachedWith(std::span<const PlayerLevel> levels, int score) {
  // The last level that passes wins, so the levels must be in ascending order and not empty. With
  // levels 1, 2 and 3 requiring 0, 100 and 250, a score of 120 gives level 2.
  int reached = levels.front().Level;
  for (const PlayerLevel& level : levels) {
    if (score >= level.Required) reached = level.Level;
  }
  return reached;
}

void MendName(std::string& name, Repairs& repairs) {
  std::string fitted = PlayerDataSO::FittedName(name);
  // Only a name that fitting changes counts as damage.
  if (fitted == name) return;
  repairs.Note("Name");
  // Nothing that could be shown is left of it.
  name = fitted.empty() ? BasicUserInfoData{}.DisplayName : std::move(fitted);
}

// The null test comes first, as the rest reads through the pointer. Only rewards in SC or HC pass.
bool IsPlayable(const std::shared_ptr<Mission>& mission) {
  if (!mission || std::ranges::count(kMissionScopes, mission->Scope) == 0) return false;
  const Reward& reward = mission->Reward;
  const bool canBePaid = reward.CurrencyType == CurrencyType::SC || reward.CurrencyType == CurrencyType::HC;
  return canBePaid && reward.Amount >= 0 && reward.Amount <= kLargestCount && mission->Amount >= 0;
}

// One unplayable mission fails the whole list. An empty list passes the first test and is caught
// by the count of each scope.
bool HasEveryScope(const MissionList& missions, int leastOfEach) {
  return std::ranges::all_of(missions, IsPlayable) && std::ranges::all_of(kMissionScopes, [&](TimeScope scope) {
           return std::ssize(MissionsOfScope(missions, scope)) >= leastOfEach;
         });
}

}  // namespace

void MendUserData(UserData& data, const CatalogItems& catalog, const ItemInstances& owned, Repairs& repairs) {
  const UserData starter = UserData::Starter();
  enum class Slot { Required, Optional };
  const auto isOwned = [&](std::string_view id) { return FindInstance(owned, id) != nullptr; };
  // Gives an empty id if the player owns nothing of that class that the catalog still lists.
  const auto firstOwned = [&](ItemClassType itemClass) {
    for (const auto& instance : owned) {
      const auto* item = catalog.Find(instance->ItemId());
      if (item && (*item)->ItemClassType() == itemClass) return instance->ItemId();
    }
    return std::string();
  };
  // Takes a pointer to member, so that the same slot can be read both in the stored data and in
  // the starter set.
  const auto mendSlots = [&](auto UserData::*slots, ItemClassType itemClass, Slot kind, bool mustBeOwned) {
    for (size_t slot = 0; slot < (data.*slots).size(); ++slot) {
      std::string& id = (data.*slots)[slot];
      const auto* item = catalog.Find(id);
      const bool isUsable = item && (*item)->ItemClassType() == itemClass && (!mustBeOwned || isOwned(id));
      if (isUsable || (id.empty() && kind == Slot::Optional)) continue;
      repairs.Note("equipment");
      id = (starter.*slots)[slot];
      // The starter item may itself be missing from the inventory; then the first owned item of
      // the class takes its place. A starter slot that is empty stays empty.
      if (mustBeOwned && !id.empty() && !isOwned(id)) id = firstOwned(itemClass);
    }
  };
  mendSlots(&UserData::EquipedBoosters, ItemClassType::Booster, Slot::Optional, false);
  mendSlots(&UserData::EquipedWeapons, ItemClassType::WeaponSkin, Slot::Required, true);
  mendSlots(&UserData::EquipedCharSkins, ItemClassType::CharacterSkin, Slot::Required, true);
  mendSlots(&UserData::EquipedCharEmojies, ItemClassType::Emoji, Slot::Optional, true);

  // Each material has its own build, so one that cannot be read costs only that material its
  // design.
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

// `levels` must not be empty and must be numbered without gaps, since a level's entry is found by
// its distance from the first.
void MendSummary(BasicUserInfoData& summary, std::span<const PlayerLevel> levels, Repairs& repairs) {
  const PlayerLevel& first = levels.front();
  if (summary.Score < first.Required || summary.Score > kLargestCount || repairs.IsUnreadable("Score")) {
    repairs.Note("Score");
    summary.Score = first.Required;
  }
  // This also keeps the index into `levels` below within bounds, so it has to come before the two
  // are compared.
  if (summary.Level < first.Level || summary.Level > levels.back().Level || repairs.IsUnreadable("Level")) {
    repairs.Note("Level");
    summary.Level = first.Level;
  }
  // Where they disagree, which one is wrong cannot be told, and neither is lowered: damage must cost no progress.
  if (const int least = levels[summary.Level - first.Level].Required; summary.Score < least) {
    repairs.Note("Score");
    summary.Score = least;
  }
  // Runs after the score was raised, so a lost level is recovered here. If levels 1 to 3 require
  // 0, 100 and 250, a lost level with score 120 starts at 1 and becomes 2; a lost score at level 3
  // has already become 250 and changes nothing here.
  if (const int reached = LevelReachedWith(levels, summary.Score); summary.Level < reached) {
    repairs.Note("Level");
    summary.Level = reached;
  }
  MendName(summary.DisplayName, repairs);
  repairs.MendCount("TotalWins", summary.TotalWins);
  repairs.MendCount("TotalMatch", summary.TotalMatch);
  repairs.MendCount("WinStrikes", summary.WinStrikes);
  repairs.MendCount("DailyGrantedLootBoxes", summary.DailyGrantedLootBoxes);
}

// The two are mended apart: a negative HC becomes 0 and leaves SC as it was.
void MendCurrencies(CurrencySaveData& currencies, Repairs& repairs) {
  repairs.MendCount("HC", currencies.HC);
  repairs.MendCount("SC", currencies.SC);
}

void MendMissions(MissionsResult& missions, std::span<const MissionData> definitions, Repairs& repairs) {
  // The missions in play hold the player's progress and cannot be made from the definitions,
  // unlike the pool below, so without them the record is given up.
  if (!HasEveryScope(missions.Missions, 1)) throw JsonError("bad Missions");
  if (!HasEveryScope(missions.AllMissions, kMissionsPerScope)) {
    repairs.Note("AllMissions");
    missions.AllMissions = MakeMissionPool(definitions);
  }
  // None of these pointers is null, as `IsPlayable` has passed every one.
  for (const auto& mission : missions.Missions) {
    repairs.Clamp("Achieved", mission->Achieved, 0.f, static_cast<float>(kLargestCount));
  }
  MendPastTime("LastTimeLoaded", missions.LastTimeLoaded, WallClock::Now(), repairs);
}

void MendLeague(LeaderboardFullData& league, std::string_view playerId, Repairs& repairs) {
  auto& rows = league.UserDataList;
  // With no row for the player, or with two, the league cannot be carried on.
  if (std::ranges::count(rows, playerId, &LeaderboardUserData::PlayerID) != 1) throw JsonError("bad UserDataList");
  for (LeaderboardUserData& row : rows) {
    MendScore(row.Score, 0, repairs);
    // The check above leaves at least one row, so the upper limit is never below 1, as
    // `std::clamp` requires. Among 20 rows, position 25 becomes 20.
    repairs.Clamp("Position", row.Position, 1, static_cast<int>(rows.size()));
    MendName(row.Name, repairs);
  }
  repairs.Clamp("CurrentRank", league.CurrentRank, LeaderboardRank::Gold, LeaderboardRank::Bronze);
  MendPastTime("DateForEndOfWeek", league.DateForEndOfWeek, WallClock::Now(), repairs);
}

void MendPastTime(std::string_view what, std::string& time, DateTime now, Repairs& repairs) {
  // Local time steps back an hour when summer time ends, and an honest time is then a little ahead.
  constexpr TimeSpan kClockSlack = std::chrono::hours(2);
  const std::optional<DateTime> stored = ParseDateTime(time);
  // A time that cannot be parsed is left as it is, without a note. At 12:00, a stored 13:30 stays,
  // and 14:30 becomes 12:00.
  if (!stored || *stored <= now + kClockSlack) return;
  repairs.Note(what);
  time = FormatDateTime(now);
}

}  // namespace driftshot
