#pragma once

#include <array>

#include "data/missions/Mission.hpp"
#include "data/rewards/BaseReward.hpp"
#include "data/rewards/RewardRecords.hpp"
#include "engine/base/Event.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {

class Button;
class Label;
class MissionsScrollerController;
class SceneObject;
class Toggle;

/// What the missions window and the missions panel have in common: a tab for each period, its list, and the loot box
/// for finishing all of its missions. It finds its widgets by name.
class MissionsBoard {
 public:
  /// How far left of full the summary's fill lies when it is empty.
  static constexpr float kBarTravel = 225.f;

  virtual void CloseMenu() = 0;

  void ShowDailyMissions(bool isOn) { ShowTab(TimeScope::Daily, isOn); }
  void ShowWeeklyMissions(bool isOn) { ShowTab(TimeScope::Weekly, isOn); }
  void ShowMontlyMissions(bool isOn) { ShowTab(TimeScope::Monthly, isOn); }

  /// Reloads the current tab's list.
  void RefreshScroller();
  void ClearScroller();
  /// Shows how many of a period's missions are achieved, or the button for its loot box, or that the box is taken.
  void UpdateGeneralPurpose(TimeScope scope);
  /// Opens the current tab's loot box.
  void GetMissionsReward();

 protected:
  ~MissionsBoard() = default;

  /// `owner` is the derived object, which the widgets' listeners end with.
  void BindWidgets(SceneObject& panel, Owner owner);
  Toggle& TabOf(TimeScope scope) const;

  virtual void ShowTimeLeft(TimeScope scope) = 0;
  /// The loot box has been granted.
  virtual void ShowPrize(const RewardList& /*rewards*/) {}

  Ref<Toggle> m_DailyToggle;
  Ref<Toggle> m_WeeklyToggle;
  Ref<Toggle> m_MonthlyToggle;
  Ref<Label> m_MisionsTimeRemainingText;
  Ref<Button> m_CloseMenuButton;
  /// The summary's bar as a whole. Without it, the bar always shows.
  Ref<SceneObject> m_AllMissionBarPivot;

  TimeScope m_CurrentScope = TimeScope::Daily;
  /// The time left, as it was read last.
  TimeSpan m_selectedTimeStamp{};
  LootBoxResult m_LootResult;
  bool m_GotDoubleReward = false;

 private:
  void ShowTab(TimeScope scope, bool isOn);
  void OnLootBoxOpened(const LootBoxResult& result, const RewardList& rewards);
  void FetchMissions();

  Owner m_Owner;
  Ref<MissionsScrollerController> m_MissionsScrollerController;
  Ref<SceneObject> m_ScrollerContainer;
  Ref<Label> m_AllMissionsProgressText;
  Ref<SceneObject> m_AllMissionsRewardCheckIcon;
  Ref<Button> m_AllMissionsProgressCollectBtn;
  Ref<Button> m_TapAnyExitBtn;
  /// The bar's moving fill.
  Ref<SceneObject> m_AllMissionsBarPivot;
};

}  // namespace driftshot
