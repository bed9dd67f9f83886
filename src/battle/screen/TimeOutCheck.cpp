/*
 * Notes the time when the window loses focus and, when focus returns, runs the callback if the
 * absence exceeded the limit, unless the battle on screen has ended.
 */
#include "battle/screen/TimeOutCheck.hpp"

#include "battle/BattleManager.hpp"
#include "core/ActionQueue.hpp"
#include "core/menus/UiManager.hpp"

namespace driftshot {

void TimeOutCheck::InitTimeOut(float timeLimitInSeconds, Action callback) {
  timeoutLimit = timeLimitInSeconds;
  OnTimeOutAction = std::move(callback);
}

void TimeOutCheck::OnFocus(bool focused) {
  if (!focused) {
    pauseDateTime = WallClock::Now();
    return;
  }
  if (UiManager::Instance().ReturnMenuState() == MenuState::InGameMenu && BattleManager::Instance().State().GameEnded)
    return;

  // Whole seconds only: with a limit of 5, an absence of 5.9 seconds counts as 5 and passes, while
  // 6 runs the callback.
  const auto away = std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now() - pauseDateTime);
  if (static_cast<float>(away.count()) > timeoutLimit) RunIfSet(OnTimeOutAction);
}

}  // namespace driftshot
