#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/ui/RecycledList.hpp"

namespace driftshot {

// The reward calendar as a list that scrolls.

class Button;
class Image;
class Label;

/// Is told the name of the reward whose button was pressed.
using RewardAction = std::function<void(const std::string&)>;

struct DailyRewardData {
  int DayIndex = 0;
  std::string RewardName;
  int RewardAmount = 0;
  std::string RewardStatus;
  Sprite RewardIcon;
  bool IsBigReward = false;
  bool ReadyToClaim = false;
};

/// One day of the list.
class DailyRewardItemCellView : public ListCell {
 public:
  void SetData(const DailyRewardData& data, const RewardAction& action);
  void CellInitialization(const DailyRewardData& data);

  Sprite NormalRewardBg;
  Sprite BigRewardBg;
  Ref<Image> Background;
  Ref<Image> RewardIcon;
  Ref<Label> DayText;
  Ref<Label> AmountText;
  Ref<Button> OpenButton;
  /// The mark of a day that has been claimed.
  Ref<SceneObject> StatusIcon;
  Ref<SceneObject> RemainingTimePanel;
  Ref<Label> RemainingTimeText;

 private:
  void ApplyLook(int day) const;
  /// Only the amount. Each look starts from this.
  void ApplyPlainDay() const;
  void ApplyClaimDay() const;
  void ApplyNextToClaimDay() const;
  void ApplyClaimedDays() const;
  static void ApplyToBeClaimedDays();
};

class DailyRewardScrollerController : public Component, public ListSource {
 public:
  static constexpr float kRowHeight = 315.f;

  void InitialiseScroller(RewardAction action);
  void Reload();
  void RefreshData();
  const std::vector<DailyRewardData>& ReturnScrollerData() const { return _data; }

  int GetNumberOfCells(RecycledList&) override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(RecycledList&, int) override { return kRowHeight; }
  Ref<ListCell> GetCellView(RecycledList& list, int dataIndex, int cellIndex) override;

  Ref<RecycledList> DailyRewardsScroller;
  Template RowTemplate;

 private:
  std::vector<DailyRewardData> _data;
  RewardAction m_ActionCall;
};

}  // namespace driftshot
