/*
 * Runs the missions window: it opens on the daily tab, counts down the chosen period's time and
 * turns tabs on a sideways swipe. `ShowTab` in the base calls back into `StartCountDown`, whose
 * timer rewrites the label. The home menu's currencies move into the window while it is open, and
 * go back on closing or destruction.
 */
#include "windows/missions/MissionsHomeMessage.hpp"

#include <cmath>
#include <utility>

#include "core/events/Cues.hpp"
#include "core/menus/UiManager.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "home/HomeScreenMenu.hpp"
#include "windows/TimeLeft.hpp"
#include "windows/missions/MissionsNames.hpp"

namespace driftshot {
namespace {

float PointerWorldX() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()).x; }

}  // namespace

void MissionsHomeMessage::Show(Action onComplete) {
  OnCompleteAction = std::move(onComplete);
  if (OverlayButton) OverlayButton->onClick.Add(this, &MissionsHomeMessage::CloseMenu);
  BindWidgets(Object(), this);
  m_AllMissionBarPivot = FindWidget(Object(), MissionsNames::kAllMissionBarPivot);

  HomeScreenMenu::Current().MoveTopBarCurrenciesTo(Object().Get<RectTransform>());
  OnBackKey([this] { CloseMenu(); });
  // Comes last, as it already writes to the widgets bound above.
  ShowDailyMissions(true);
}

void MissionsHomeMessage::CloseMenu() {
  RaiseCue(m_CloseMenuButton, Cues::OnButtonPressed);
  HomeScreenMenu::Current().MoveTopBarCurrenciesToInitial();
  RunIfSet(OnCompleteAction);
}

void MissionsHomeMessage::OnDestroy() {
  m_Timer.Kill();
  // Covers a window destroyed without `CloseMenu`. While the world unloads, the home menu is left
  // alone.
  if (!Service<World>().IsUnloading()) HomeScreenMenu::Current().MoveTopBarCurrenciesToInitial();
  PopUp::OnDestroy();
}

void MissionsHomeMessage::StartCountDown(TimeScope scope) {
  // Written at once, since the timer's first loop ends a second later. The old timer is killed so
  // that only one runs after a change of tab.
  TimerRunning(scope);
  m_Timer.Kill();
  m_Timer = Sequence(this).AppendInterval(1.f).Loops(kLoopForever).Unscaled().Id("MissionTimer");
  m_Timer.OnLoop([this] { TimerRunning(m_CurrentScope); });
}

void MissionsHomeMessage::TimerRunning(TimeScope scope) {
  m_selectedTimeStamp = MissionsManager::Instance().ReturnMissionRemainingTime(scope);
  const TimeLeft left(m_selectedTimeStamp);
  m_MisionsTimeRemainingText->SetText(scope == TimeScope::Daily ? left.HoursToSeconds() : left.DaysToMinutes());
}

void MissionsHomeMessage::ShowPrize(const RewardList& rewards) {
  RewardsManager::Instance().ShowRewards(RewardsManager::RewardPopupStyles::Roulette, rewards, {}, {});
}

void MissionsHomeMessage::Update() {
  // Only the first press of a drag sets the start; the flag holds until release.
  if (Input::PointerDown() && !std::exchange(m_MouseDragIsActive, true)) m_MouseClickPositionX = PointerWorldX();
  if (!Input::PointerUp() || !std::exchange(m_MouseDragIsActive, false)) return;

  const float travel = PointerWorldX() - m_MouseClickPositionX;
  // From x = 5 to x = 1 the travel is -4, beyond the limit of 3, so a leftward swipe steps
  // forward.
  if (std::abs(travel) >= m_MaxDistanceToSwipe) TurnTab(travel < 0.f ? 1 : -1);
}

void MissionsHomeMessage::TurnTab(int step) {
  constexpr int kTabs = std::ssize(kMissionScopes);
  // Adding `kTabs` keeps the index from going negative: with three tabs, a step of -1 from 0 gives
  // (0 - 1 + 3) % 3 = 2, the last.
  TabOf(kMissionScopes[(static_cast<int>(m_CurrentScope) + step + kTabs) % kTabs]).SetOn(true);
}

}  // namespace driftshot
