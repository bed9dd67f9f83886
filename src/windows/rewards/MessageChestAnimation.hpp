#pragma once

#include <string>
#include <vector>

#include "core/menus/PopUp.hpp"
#include "data/rewards/BaseReward.hpp"

namespace driftshot {

class Label;
class RectTransform;

/// The chest that opens on the items of a bundle.
class MessageChestAnimation : public PopUp {
 public:
  void Show(Action onComplete) override;
  /// For the next `SetData`.
  void SetLocaKeys(std::string locaTitle, std::string locaYes);
  /// Brings out the chest.
  void SetData(std::vector<ItemDataPack> items, Action onNextPressed, std::string_view Tite,
               std::string_view nextButtonText);

  /// For the chest's animation to call as it ends.
  void OnCompleteAnimation();
  void OpenPurchasedPackItems();
  static void PlayClickChestEvent();

  Ref<Label> TitleTextUI;
  Ref<Label> NextButtonText;
  Ref<Button> NextButton;
  Ref<RectTransform> m_PurchasedItemsContainer;
  Ref<SceneObject> ChestTemplate;
  /// The template's tweens with this id wait until the prizes are in place.
  std::string ContainerTweenID = "ChestTween";
  std::vector<ItemDataPack> m_ItemDataPackList;

 private:
  Action OnComplete;
  Action OnNextPressed;
  std::string LocaTitle;
  std::string LocaYes;
};

}  // namespace driftshot
