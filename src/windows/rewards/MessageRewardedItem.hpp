#pragma once

#include <string>
#include <vector>

#include "core/menus/PopUp.hpp"
#include "data/rewards/BaseReward.hpp"
#include "windows/rewards/PackItemsData.hpp"

namespace driftshot {

class Label;
class RectTransform;

/// The list of what the player has won. Any of its labels and buttons may be left out.
class MessageRewardedItem : public PopUp {
 public:
  void Show(Action onComplete) override;
  /// For the next `SetData`. The claim button keeps its template's text.
  void SetLocaKeys(std::string locaTitle, std::string locaNext, std::string locaClaim);

  /// The next button runs `OnNO`. With an `OnYes` there is also a claim button, which runs that instead.
  void SetData(const std::vector<ItemDataPack>& items, Action OnYes, Action OnNO, bool isShop, std::string_view Title,
               std::string_view nextButtonText, std::string_view ClaimButtonText);
  void SetData(const ItemDataPack& item, Action OnYes, Action OnNO, bool isShop, std::string_view Title,
               std::string_view nextButtonText, std::string_view ClaimButtonText);
  void SetData(const std::vector<PackItemsData>& items, Action OnYes, Action OnNO, bool isShop, std::string_view Title,
               std::string_view nextButtonText, std::string_view ClaimButtonText);

  /// A single reward gets a larger cell, unless it was bought.
  void OpenRewardList(const std::vector<ItemDataPack>& items, bool isShop);
  void OpenRewardList(const std::vector<PackItemsData>& items, bool isShop);

  Ref<Label> TitleTextUI;
  Ref<Label> NextButtonText;
  /// These two only close.
  Ref<Button> ExitButton;
  Ref<Button> OverlayButton;
  Ref<Button> NextButton;
  Ref<Button> ClaimX2Button;
  Ref<RectTransform> m_PurchasedItemsContainer;
  Ref<RectTransform> RotatingShine;

 private:
  void SetUp(Action onYes, Action onNo, std::string_view title, std::string_view next);
  void CloseAfter(Ref<Button> button, Action answer);
  template <class Item>
  void AddCells(const std::vector<Item>& items, bool isShop);

  Action OnCompleteAction;
  std::string LocaTitle;
  std::string LocaNext;
  std::string LocaClaim;
};

}  // namespace driftshot
