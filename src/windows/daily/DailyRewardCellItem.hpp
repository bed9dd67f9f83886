#pragma once

#include <vector>

#include "data/daily/DailyRewardResult.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;
class RectTransform;

enum class DayStatus { Claimed, ReadyToClaim, ToBeClaim, NextToClaim };
ENUM_NAMES(DayStatus, Claimed, ReadyToClaim, ToBeClaim, NextToClaim)

/// Where a day stands in the calendar. One that no rule speaks of stands like the day before it.
DayStatus StatusOfDay(int day, const DailyRewardResult& calendar, DayStatus dayBefore);

/// What one slot of the calendar shows.
struct DailyRewardCellData {
  int DayIndex = 0;
  RewardList Rewards;
  /// It is the first day that has not been claimed.
  bool isActive = false;
  DayStatus ClaimStatus = DayStatus::Claimed;
};

/// One day of the calendar. Its texts and its icon may be left out.
class DailyRewardCellItem : public Component {
 public:
  using Status = DayStatus;

  void SetData(DailyRewardCellData data, Action onComplete);
  void SetStatus();
  void ShowIsComplete(bool isComplete);
  void ShowEffects(bool show);

  DailyRewardCellData RewardData;
  Action OnComplete;

  // Set by the template

  Ref<Image> RewardIcon;
  /// The mark of a day that has been claimed.
  Ref<RectTransform> RewardStatusRect;
  Ref<Image> HighlightBackground;
  std::vector<Ref<SceneObject>> Effects;
  Ref<RectTransform> RemainingTimePanel;
  Ref<CanvasGroup> MainGroup;
  Ref<Label> DayIndex;
  Ref<Label> RewardAmountText;
  Ref<Label> RemainingTimeText;

 private:
  void OnCreate() override;
  void ShowReward(const BundleReward& bundle) const;
};

}  // namespace driftshot
