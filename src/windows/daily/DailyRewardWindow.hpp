#pragma once

#include <string>
#include <vector>

#include "core/menus/PopUp.hpp"
#include "engine/timing/Tween.hpp"
#include "windows/daily/DailyRewardCellItem.hpp"

namespace driftshot {

struct GameServiceError;

/// The reward calendar, in which the player claims today's reward.
class DailyRewardWindow : public PopUp {
 public:
  void Show(Action onComplete) override;
  /// `OnHide` runs when the player leaves without claiming.
  void SetData(const std::vector<DayReward>& RewardListData, Action OnHide);
  void CloseWindow() {}
  /// Fills the slots from the calendar again.
  void Refresh();

  void OpenReward(bool isDouble);
  void OpenRewardSuccessCall(const DailyRewardResult& result);
  void OpenRewardFailCall(const GameServiceError& error);
  /// Flies a currency from today's slot to its counter, and closes the window.
  void AnimateCurrency(ItemRewardType type);

  /// Takes the calendar up again after a missed day.
  void OnResetPressed();
  /// Shows a new player what the window is for.
  void TotorialDailyLoginBonus();

  // Set by the template

  Ref<RectTransform> MainInfoUI;
  Ref<CanvasGroup> MainInfoGroup;
  Ref<CanvasGroup> ContentGroup;
  Ref<Button> ClaimButton;
  /// Only there when there is nothing to claim.
  Ref<Button> ExitButton;
  std::vector<Ref<DailyRewardCellItem>> DailyRewardSlots;

 private:
  static constexpr std::string_view TweenID = "DailyRewardWindow";

  void OnDestroy() override;
  void SetUpSlots(const std::vector<DayReward>& days);
  void BringIn(const DailyRewardCellItem& slot, int index, const Sequence& entrance) const;
  void OfferClaim(bool possible) const;
  /// False if it is nothing that can be shown.
  bool Present(const RewardList& rewards);

  /// The slot that is ready to be claimed, if any.
  Ref<DailyRewardCellItem> CurrentActiveRewardCellItem;
  Action OnComplete;
  bool isDoubleReward = false;
  bool m_IsChest = false;
  bool m_GotReward = false;
};

}  // namespace driftshot
