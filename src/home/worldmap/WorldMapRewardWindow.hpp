#pragma once

#include "core/menus/PopUp.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

class ItemDataCell;
class Label;

namespace Models {
struct World;
}

/// Welcomes the player to a world, and shows what finishing the last one has already paid.
class WorldMapRewardWindow : public PopUp {
 public:
  void Show(Action onComplete) override;
  void SetData(const Models::World& NewWorld, const RewardList& rewards);
  void OnClaimPressed();

  // Set by the template
  Ref<Button> ClaimButton;
  Ref<SceneObject> RewardContainer;
  /// Has an `ItemDataCell`.
  Template RewardSlotTemplate;
  Ref<Label> CountryText;

 private:
  Ref<ItemDataCell> AddRewardToContainer(ItemReward& reward);

  Action m_OnComplete;
};

}  // namespace driftshot
