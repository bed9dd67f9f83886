#pragma once

#include <memory>
#include <string>

#include "data/missions/Mission.hpp"
#include "effects/currency/RewadCoins.hpp"
#include "engine/ui/RecycledList.hpp"

namespace driftshot {

class Button;
class Image;
class Label;

/// What one row of the missions list shows.
struct MissionsItemData {
  int MissionId = 0;
  std::string Type;
  std::string MissionNameText;
  std::string MissionProgressText;
  std::string RewardAmountText;
  bool RewardCollected = false;
  /// A resource path.
  std::string RewardIcon;
  bool IsAchieved = false;
  RewadCoins::Type CurrencyType = RewadCoins::Type::SC;
  driftshot::TimeScope TimeScope = driftshot::TimeScope::Daily;
  std::shared_ptr<Mission> mission;
  /// From 0 to 1.
  float BarPercentage = 0.f;
};

/// A mission's row: its goal, how far it has come, and its reward or the button that claims it.
class MissionsItemCellView : public ListCell {
 public:
  /// `refresh` reloads the list after a claim, and may be empty.
  void SetData(const MissionsItemData& data, Action refresh);

  void ClaimReward();
  void OnSuccess(bool claimed);
  void OnError() {}
  void OnMissionClaimCheck() {}

  /// Where the reward flies from.
  Ref<SceneObject> GetTransform() const;

  // Set by the template

  Ref<Image> MissionIcon;
  Ref<Label> MissionNameText;
  Ref<Label> MissionProgressText;
  Ref<Label> RewardAmountText;
  Ref<SceneObject> RewardCollected;
  Ref<SceneObject> RewardBg;
  Ref<Button> ClaimRewardBtn;
  Ref<Image> RewardIcon;
  /// The bar's fill, which is scaled along x.
  Ref<SceneObject> MissionBarPivot;

 private:
  enum class Look { UnderWay, Claimable, Collected };

  void OnCreate() override;
  void ShowLook(Look look) const;

  RewadCoins::Type m_CurType = RewadCoins::Type::SC;
  TimeScope m_Scope = TimeScope::Daily;
  int m_MissionId = 0;
  /// A claim is under way.
  bool m_Claimed = false;
  Action m_RefreshMissionScroller;
};

}  // namespace driftshot
