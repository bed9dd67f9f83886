#pragma once

#include "core/menus/PopUp.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/timing/WallClock.hpp"
#include "windows/league/LeagueRows.hpp"

namespace driftshot {

class CanvasGroup;

/// The league as a window of its own. It is instantiated and given `SetData`: the popup manager cannot open it.
class MessageLeaderboard : public PopUp {
 public:
  /// Throws `std::logic_error`.
  void Show(Action onComplete) override;
  /// The button is only there if it has an action.
  void SetData(Action OnColoseAction);

  void PopulateLeaderboard();
  void InitCountdown();
  void ShowAnimation();
  void OnRankRefreshAvailable(const Action& action);
  void OnClose();

  // Set by the template

  Ref<CanvasGroup> m_OverlayGroup;
  Ref<CanvasGroup> m_ContentGroup;
  Ref<CanvasGroup> m_GridGroup;
  Ref<RectTransform> m_LeaderboardItemContainer;
  Ref<RectTransform> m_Center;
  Ref<RectTransform> m_ActionButtonRect;
  Ref<Button> m_ActionButton;
  Ref<Label> m_titleText;
  Ref<Label> m_TimeRemaining;
  Color m_FirstColor;
  Color m_SecondColor;
  Color m_ThirdColor;
  Color m_OwnColor;
  Color m_DefaultColor;

 private:
  void OnCreate() override;
  Color ColorOfPlace(int position) const;
  void WriteTime();

  Action m_OnCloseAction;
  TimeSpan m_CountdownSpan{};
  Tween m_Timer;
  int ownIndex = -1;
};

}  // namespace driftshot
