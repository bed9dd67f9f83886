/*
 * Lists won or bought items as cells and turns the window's buttons into answers. Titles, button
 * texts and callbacks go through `SetUp`, and the items through `AddCells`, a template that serves
 * both item types. The keys from `SetLocaKeys` are read inside `SetData`, so they must be set
 * before it. An answer button runs its own action and then the completion that `Show` stored.
 */
#include "windows/rewards/MessageRewardedItem.hpp"

#include <fmt/format.h>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "windows/rewards/PackItemDataCell.hpp"

namespace driftshot {
namespace {

// The plain text goes in first, and a key, if there is one, is applied over it. With an empty key
// the plain text is what stays.
void SetCaption(Ref<Label> label, std::string_view key, std::string_view text) {
  if (label) label->SetText(text);
  if (!key.empty()) LocaleManager::SetLocaText(label, key, text);
}

// These overloads let `AddCells` ask for the id without knowing which of the two item types it
// holds.
const std::string& IdOf(const ItemDataPack& item) { return item.ID; }
const std::string& IdOf(const PackItemsData& item) { return item.itemOriginalID; }

}  // namespace

void MessageRewardedItem::Show(Action onComplete) {
  RaiseCue(this, Cues::OnAchievement_1);
  IgnoreBackKey();
  OnCompleteAction = std::move(onComplete);
  // These two buttons get the completion itself, so they close without running either answer.
  OnPress(OverlayButton, OnCompleteAction);
  OnPress(ExitButton, OnCompleteAction);
}

void MessageRewardedItem::SetLocaKeys(std::string locaTitle, std::string locaNext, std::string locaClaim) {
  LocaTitle = std::move(locaTitle);
  LocaNext = std::move(locaNext);
  LocaClaim = std::move(locaClaim);
}

void MessageRewardedItem::SetData(const std::vector<ItemDataPack>& items, Action OnYes, Action OnNO, bool isShop,
                                  std::string_view Title, std::string_view nextButtonText, std::string_view) {
  SetUp(std::move(OnYes), std::move(OnNO), Title, nextButtonText);
  OpenRewardList(items, isShop);
}

// Wraps the item in a list of one, so it takes the same path as a list and counts as alone in
// `AddCells`.
void MessageRewardedItem::SetData(const ItemDataPack& item, Action OnYes, Action OnNO, bool isShop,
                                  std::string_view Title, std::string_view nextButtonText,
                                  std::string_view ClaimButtonText) {
  SetData(std::vector{item}, std::move(OnYes), std::move(OnNO), isShop, Title, nextButtonText, ClaimButtonText);
}

void MessageRewardedItem::SetData(const std::vector<PackItemsData>& items, Action OnYes, Action OnNO, bool isShop,
                                  std::string_view Title, std::string_view nextButtonText, std::string_view) {
  SetUp(std::move(OnYes), std::move(OnNO), Title, nextButtonText);
  OpenRewardList(items, isShop);
}

void MessageRewardedItem::SetUp(Action onYes, Action onNo, std::string_view title, std::string_view next) {
  SetCaption(TitleTextUI, LocaTitle, title);
  SetCaption(NextButtonText, LocaNext, next);
  // An empty action converts to false, which hides the claim button.
  if (ClaimX2Button) ClaimX2Button->Object().SetActive(static_cast<bool>(onYes));
  CloseAfter(NextButton, std::move(onNo));
  CloseAfter(ClaimX2Button, std::move(onYes));
}

// The answer is moved into the handler, but `OnCompleteAction` is read through `this` at the
// press. `SetData` may therefore come before `Show`, as long as `Show` has run by the time that
// the button is pressed.
void MessageRewardedItem::CloseAfter(Ref<Button> button, Action answer) {
  OnPress(button, [this, answer = std::move(answer)] {
    RunIfSet(answer);
    RunIfSet(OnCompleteAction);
  });
}

template <class Item>
void MessageRewardedItem::AddCells(const std::vector<Item>& items, bool isShop) {
  // An empty list counts as alone too: it adds no cells and still switches the shine on.
  const bool alone = items.size() < 2;
  const TemplateList& templates = *GameManager::Instance().Templates;
  // One won item gets `PackItemDataCellUI`. One bought item, or two won ones, get
  // `PackItemDataCell_V1`.
  const Template& cell = alone && !isShop ? templates.PackItemDataCellUI : templates.PackItemDataCell_V1;
  GameManager::Log("count: {}", items.size());
  for (const Item& item : items) {
    GameManager::Log("name: {} {} {}", item.DisplayName, item.Icon ? item.Icon.Name() : "", isShop);
    cell.Instantiate({.parent = m_PurchasedItemsContainer->Object()})
        ->Get<PackItemDataCell>()
        ->InitItem(item, IdOf(item));
  }
  RotatingShine->Object().SetActive(alone);
}

void MessageRewardedItem::OpenRewardList(const std::vector<ItemDataPack>& items, bool isShop) {
  AddCells(items, isShop);
}

void MessageRewardedItem::OpenRewardList(const std::vector<PackItemsData>& items, bool isShop) {
  AddCells(items, isShop);
}

}  // namespace driftshot
