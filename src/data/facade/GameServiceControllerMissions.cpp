// The facade's missions: their start and renewal, their progress and their rewards.
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/Callbacks.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionRules.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/DataController.hpp"
#include "data/saves/RecordRepairs.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {

void GameServiceController::InitializeMissionsData(const std::vector<MissionData>& definitions) {
  // Stored missions are mended against the design's definitions while they load, so the backend is
  // given the mended record. Without a stored record, a new pool is made from the same
  // definitions.
  const auto mend = [&](MissionsResult& missions, Repairs& repairs) { MendMissions(missions, definitions, repairs); };
  if (const auto stored = LoadRecord<MissionsResult>(SaveKeys::kMissions, mend)) return InitializeMissions(*stored);
  Log::Info("FIRST TIME  MISSIONS");
  InitializeMissions(definitions);
}

// Stamps the new pool with the present time, so that the next start measures passed periods from
// here.
void GameServiceController::InitializeMissions(const std::vector<MissionData>& definitions) {
  api().InitMissions({.Missions = MakeMissionPool(definitions), .LastTimeLoaded = FormatDateTime(WallClock::Now())},
                     true);
}

void GameServiceController::InitializeMissions(const MissionsResult& record) {
  // The backend must hold the record first: CheckTimePassed takes only the time from its argument
  // and changes the missions through the backend.
  api().InitMissions(record, false);
  CheckTimePassed(record);
}

void GameServiceController::CheckTimePassed(const MissionsResult& record) {
  // Whole seconds, as they are stored: the countdowns are measured from the stored time.
  const DateTime now = std::chrono::floor<std::chrono::seconds>(WallClock::Now());
  // Read once, before the loop, so that the three scopes are measured from the same moment
  // although LastTimeLoaded is overwritten below. An unreadable time counts as now, which means
  // that no time has passed.
  const DateTime previousStart = ParseDateTime(record.LastTimeLoaded).value_or(now);
  const auto hasPassed = [&](TimeScope scope) { return HasPeriodPassed(scope, previousStart, now); };
  GameManager::Log(fmt::format("Day passed: {0}", hasPassed(TimeScope::Daily)));
  GameManager::Log(fmt::format("Week passed: {0}", hasPassed(TimeScope::Weekly)));
  GameManager::Log(fmt::format("Month passed: {0}", hasPassed(TimeScope::Monthly)));

  for (const TimeScope scope : kMissionScopes) {
    // The reset comes before the countdowns, and the missions are fetched again after it, so the
    // new times go to the missions that the backend holds once the scope is renewed.
    if (hasPassed(scope)) ResetMission(scope);
    for (const auto& mission : MissionsOfScope(api().GetMissions()->Missions, scope)) {
      mission->RemainingTimeMS = (MissionDeadline(scope, now) - now).count();
    }
  }
  // Moved on only after the checks, and before UpdateMissions, so that the new time is handed over
  // with the renewed missions. Otherwise the next start would find the same periods passed and
  // reset them again.
  api().GetMissions()->LastTimeLoaded = FormatDateTime(now);
  UpdateMissions();
}

// Clears progress and claims through the shared mission pointers, then lets the backend do its own
// part of the reset for the scope.
void GameServiceController::ResetMission(TimeScope scope) {
  for (const auto& mission : MissionsOfScope(api().GetMissions()->Missions, scope)) {
    mission->Achieved = 0.f;
    mission->RewardHasClaimed = false;
  }
  api().ResetMissions(scope);
}

void GameServiceController::GetMissionsFromServer(ResultCallback<std::shared_ptr<MissionsResult>> result,
                                                  ErrorCallback error) {
  // The error callback is wrapped in order to log the failure as well, so it is tested for being
  // empty inside the wrapper. The caller hears of the failure before it is logged.
  api().GetMissionsFromServer(OrIgnore(result), [error](const GameServiceError& failure) {
    if (error) error(failure);
    GameManager::LogError(failure.GenerateErrorReport());
  });
}

void GameServiceController::UpdateMissions(SuccessCallback resultCall) {
  OnGetMissionsSuccess(api().GetMissions());
  if (resultCall) resultCall();
}

void GameServiceController::OnGetMissionsSuccess(std::shared_ptr<MissionsResult> record) {
  MissionsManager::Instance().InitialiseManager(std::move(record));
}

// The type is compared as exact text, and several missions of one type each get the full amount.
// The record is saved even when no mission matches.
void GameServiceController::UpdateMission(std::string_view type, int achieved) {
  const auto record = api().GetMissions();
  for (const auto& mission : record->Missions) {
    if (mission->Type == type) mission->Achieved = AddToProgress(mission->Achieved, static_cast<float>(achieved));
  }
  Locate::Data().SaveMissions(*record);
}

void GameServiceController::ClaimMissionReward(int id, ResultCallback<bool> result, ErrorCallback error) {
  const auto onClaimed = [this, result](bool claimed) {
    GameManager::Log(fmt::format("SUCCESS : {}", claimed));
    // Runs before the caller's callback, so that a screen which redraws there finds the missions
    // manager already up to date. This happens whether claimed is true or false.
    UpdateMissions();
    if (result) result(claimed);
  };
  api().ClaimMissionReward(id, onClaimed, OrIgnore(error));
}

void GameServiceController::OpenMissionsLootBox(TimeScope scope, LootBoxCallback result, ErrorCallback error) {
  // The prize is saved at once, so the flag must be too, or quitting during the reveal would offer the box again.
  const auto onOpened = [this, result](const LootBoxResult& prize, const RewardList& rewards) {
    // Also comes before the reveal that the caller may start in its callback. On an error neither
    // step runs.
    UpdateMissions();
    if (result) result(prize, rewards);
  };
  api().OpenMissionsLootBox(scope, onOpened, OrIgnore(error));
}

}  // namespace driftshot
