// The facade's daily rewards and loot boxes.
#include <fmt/core.h>

#include "core/GameManager.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/facade/Callbacks.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/Mission.hpp"

namespace driftshot {

// The manager is filled before onComplete runs, so the caller can read the rewards from it there.
// On a failure the error is only logged and onComplete is not called; a caller must not wait for
// it.
void GameServiceController::UpdateDailyRewards(SuccessCallback onComplete) {
  const auto onResult = [this, onComplete](const DailyRewardResult& result) {
    OnGetDailyRewardSuccess(result);
    if (onComplete) onComplete();
  };
  api().GetDailyRewardInfo(onResult, OnGetDailyRewardFailure);
}

void GameServiceController::OnGetDailyRewardSuccess(const DailyRewardResult& result) {
  DailyRewardsManager::Instance().InitialiseManager(result);
  GameManager::Log("Current Level: {0}/ Moduled {1}", result.CurrentLevel, result.CurrentLevelModuled());
  for (const DayReward& day : result.Rewards) GameManager::Log("ID: {}/{}", day.ItemId, day.DisplayName);
}

// Static, so it can be handed to the backend as a plain function with no object bound to it.
void GameServiceController::OnGetDailyRewardFailure(const GameServiceError& error) {
  GameManager::LogError("OnGetDailyRewardsFailure: {}", error.GenerateErrorReport());
}

// The result goes straight to the caller. Unlike UpdateDailyRewards, this does not pass it to the
// daily rewards manager.
void GameServiceController::UnlockDailyReward(bool doubleReward, ResultCallback<DailyRewardResult> result,
                                              ErrorCallback error) {
  api().GrantDailyReward(doubleReward, OrIgnore(result), OrIgnore(error));
}

void GameServiceController::SolveDailyLate(SolveTooLateOption option, ResultCallback<DailyRewardResult> result,
                                           ErrorCallback error) {
  api().SolveDailyLate(option, OrIgnore(result), OrIgnore(error));
}

void GameServiceController::IsLootBoxReady(ResultCallback<LootBoxReadyResult> result, ErrorCallback error) {
  api().IsLootBoxReady(OrIgnore(result), OrIgnore(error));
}

void GameServiceController::OpenLootBox(LootBoxCallback result, ErrorCallback error) {
  const auto onOpened = [this, result](const LootBoxResult& prize, const RewardList& rewards) {
    // Counts and saves the mission progress only once the box has opened, and before the caller
    // sees the prize. The enum's name is the text that UpdateMission compares with each mission's
    // type.
    UpdateMission(EnumName(MissionType::OpenXLootboxes), 1);
    if (result) result(prize, rewards);
  };
  api().OpenLootBox(onOpened, OrIgnore(error));
}

void GameServiceController::DoubleLootBoxReward(SuccessCallback result, ErrorCallback error) {
  api().DoubleLootBoxReward(OrIgnore(result), OrIgnore(error));
  // Relies on the backend having answered by the time the call returns: the balances copied here
  // then include the doubled reward. A backend that answered later would need this step in the
  // callback.
  UpdateUserCurrencies();
}

}  // namespace driftshot
