/*
 * Draws the active missions of each period from a larger pool, renews them period by period and
 * pays their rewards. InitMissions sets up the record, with the pool in AllMissions and the drawn
 * ones in Missions. ResetMissions replaces one period's missions in it, and ClaimMissionReward
 * searches only the active ones. Both lists point to the same mission objects, so progress made on
 * an active mission is also seen in the pool.
 */
#include "data/backend/GameServiceApiImpl.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/tools/GameTools.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayStatistics.hpp"

namespace driftshot {
namespace {

/// Throws if the pool has too few missions of that period.
MissionList PickMissions(const MissionList& pool, TimeScope scope) {
  return GameTools::PickRandomElements(MissionsOfScope(pool, scope), kMissionsPerScope);
}

/// Active missions are the pool's own objects, so one that comes up again still has its old progress.
void Activate(const MissionList& picked, MissionList& active) {
  for (const auto& mission : picked) {
    mission->Achieved = 0.f;
    mission->RewardHasClaimed = false;
    active.push_back(mission);
  }
}

}  // namespace

void GameServiceApiImpl::InitMissions(const MissionsResult& missions, bool firstTime) {
  auto record = std::make_shared<MissionsResult>(missions);
  // On the first run the missions handed in are the whole pool. They move to AllMissions, which
  // leaves Missions empty for the picks below. Later runs bring both lists already filled.
  if (firstTime) record->AllMissions = std::exchange(record->Missions, {});
  for (const TimeScope scope : kMissionScopes) {
    // A stored pool is tried too: one that cannot fill a period must fail now, not at that period's end.
    const MissionList picked = PickMissions(record->AllMissions, scope);
    if (firstTime) Activate(picked, record->Missions);
  }
  // Stored only after every period could be filled, so a throw above leaves the previous record in
  // place.
  missionsTrimmed = record;
  MissionsManager::Instance().InitialiseManager(record);
}

std::shared_ptr<MissionsResult> GameServiceApiImpl::GetMissions() const { return missionsTrimmed; }

void GameServiceApiImpl::GetMissionsFromServer(ResultCallback<std::shared_ptr<MissionsResult>> resultCallback,
                                               ErrorCallback) {
  if (resultCallback) resultCallback(GetMissions());
}

void GameServiceApiImpl::ResetMissions(TimeScope type) {
  MissionsResult& record = Missions();
  // Drawn before anything is cleared: if the pool is too small this throws, and the old missions
  // and counts remain.
  const MissionList picked = PickMissions(record.AllMissions, type);
  if (type == TimeScope::Daily) Statistics().DailyGrantedLootBoxes = 0;
  // The old missions must go before the new ones are added, because this erases by period and
  // would take the new ones too.
  std::erase_if(record.Missions, [type](const auto& mission) { return mission->Scope == type; });
  Activate(picked, record.Missions);
  SetLootBoxGranted(type, false);
}

// The all-time period has no loot box flag, so for it nothing is set.
void GameServiceApiImpl::SetLootBoxGranted(TimeScope scope, bool isGranted) {
  switch (scope) {
    case TimeScope::Daily: Missions().DailyLootBoxGranted = isGranted; break;
    case TimeScope::Weekly: Missions().WeeklyLootBoxGranted = isGranted; break;
    case TimeScope::Monthly: Missions().MonthlyLootBoxGranted = isGranted; break;
    case TimeScope::AllTime: break;
  }
}

void GameServiceApiImpl::ClaimMissionReward(int missionId, ResultCallback<bool> resultCallback, ErrorCallback) {
  const MissionList& active = Missions().Missions;
  const auto found = std::ranges::find(active, missionId, &Mission::Id);
  if (found == active.end()) throw std::out_of_range(fmt::format("Mission {} is not active", missionId));

  // This copy of the pointer keeps the mission alive until the end, even if the currency update
  // should change the active list.
  const std::shared_ptr<Mission> mission = *found;
  GameManager::Log("SUCCESS / won: {} - amount : {}", EnumName(mission->Reward.CurrencyType), mission->Reward.Amount);
  AddToVirtualCurrency(mission->Reward.CurrencyType, mission->Reward.Amount);
  mission->RewardHasClaimed = true;
  if (resultCallback) resultCallback(true);
}

}  // namespace driftshot
