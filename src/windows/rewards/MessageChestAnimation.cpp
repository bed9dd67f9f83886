/*
 * Shows a bundle's chest and, once its animation ends, lays out the prizes. `SetData` stores the
 * items and wakes the chest, whose animation calls `OnCompleteAnimation` to make the cells.
 */
#include "windows/rewards/MessageChestAnimation.hpp"

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Label.hpp"
#include "windows/rewards/PackItemDataCell.hpp"

namespace driftshot {

void MessageChestAnimation::Show(Action onComplete) {
  RaiseCue(this, Cues::OnAchievement_1);
  // The way out is the next button, which runs `OnComplete`.
  IgnoreBackKey();
  OnComplete = std::move(onComplete);
}

void MessageChestAnimation::SetLocaKeys(std::string locaTitle, std::string locaYes) {
  LocaTitle = std::move(locaTitle);
  LocaYes = std::move(locaYes);
}

void MessageChestAnimation::SetData(std::vector<ItemDataPack> items, Action onNextPressed, std::string_view Tite,
                                    std::string_view nextButtonText) {
  OnNextPressed = std::move(onNextPressed);
  m_ItemDataPackList = std::move(items);
  if (TitleTextUI) TitleTextUI->SetText(Tite);
  if (NextButtonText) NextButtonText->SetText(nextButtonText);
  // A key set through `SetLocaKeys` wins over the text passed in, so keys must be set before this
  // call.
  if (!LocaTitle.empty()) LocaleManager::SetLocaText(LocaTitle, TitleTextUI);
  if (!LocaYes.empty()) LocaleManager::SetLocaText(LocaYes, NextButtonText);

  OnPress(NextButton, [this] {
    RunIfSet(OnNextPressed);
    RunIfSet(OnComplete);
  });
  // Comes last, so the items and the button are ready before the animation can ask for them.
  ChestTemplate->SetActive(true);
}

void MessageChestAnimation::OnCompleteAnimation() {
  PlayClickChestEvent();
  OpenPurchasedPackItems();
}

void MessageChestAnimation::OpenPurchasedPackItems() {
  const Template& cell = GameManager::Instance().Templates->PackItemChestPrizeUI;
  // Cells are added without clearing earlier ones, so a second call would show the prizes twice.
  for (const ItemDataPack& prize : m_ItemDataPackList) {
    GameManager::Log("{}", prize.DisplayName);
    cell.Instantiate({.parent = m_PurchasedItemsContainer->Object()})
        ->Get<PackItemDataCell>()
        ->InitItem(prize, prize.ID);
  }
  // Restarted only now, so that the tweens play with the prizes in place.
  RestartTweens(ContainerTweenID);
}

void MessageChestAnimation::PlayClickChestEvent() {
  constexpr int kChestClip = 0;
  SoundManager& sound = SoundManager::Instance();
  sound.PlayIndexSound(sound.UI_Sfx.GeneralUI, kChestClip);
}

}  // namespace driftshot
