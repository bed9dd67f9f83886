/*
 * Welcomes the player to a new world and shows its rewards, one cell after another. Show keeps the
 * closing action and binds the claim button; SetData fills in the name and makes the cells.
 * Claiming saves the player's data and then runs the kept action.
 */
#include "home/worldmap/WorldMapRewardWindow.hpp"

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "data/tables/WorldMapInfo.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/cells/ItemDataCell.hpp"

namespace driftshot {
namespace {

constexpr float kSecondsBetweenCells = 0.2f;

// The fade takes 0.1 s and the growth 0.2 s, both after the same delay, so a cell is opaque
// halfway through its growth.
void PopIn(const ItemDataCell& cell, float delay) {
  TweenAlpha(cell.CanvasGroup, 1.f, 0.1f).From(0.f).Delay(delay);
  TweenScale(cell.RectT->Object(), 1.f, 0.2f).From(0.5f).Eased(Ease::OutBack).Delay(delay);
}

}  // namespace

void WorldMapRewardWindow::Show(Action onComplete) {
  m_OnComplete = std::move(onComplete);
  RaiseCue(this, Cues::OnAchievement_1);
  OnPress(ClaimButton, [this] { OnClaimPressed(); });
  CloseOnBackKey();
}

void WorldMapRewardWindow::SetData(const Models::World& NewWorld, const RewardList& rewards) {
  const std::string name = LocaleManager::GetLocaString("WorldMap_" + NewWorld.Name, NewWorld.Name);
  LocaleManager::SetLocaText("WorldMap_Welcome", CountryText, {name});

  // Cells start at 0, 0.2 and 0.4 s and so on, each as the one before reaches full size.
  float delay = 0.f;
  for (const auto& item : RewardsManager::Instance().ReturnFinalItemRewardList(rewards)) {
    PopIn(*AddRewardToContainer(*item), delay);
    delay += kSecondsBetweenCells;
  }
}

Ref<ItemDataCell> WorldMapRewardWindow::AddRewardToContainer(ItemReward& reward) {
  const auto cell = RewardSlotTemplate.Instantiate({.parent = RewardContainer})->Get<ItemDataCell>();
  cell->SetData(reward.GetItemDataPack());
  // Each reward shown is also registered for highlighting, under its ID and the name of its type.
  HighlighterManager::Instance().AddNotification(reward.ID, EnumName(reward.Type));
  return cell;
}

void WorldMapRewardWindow::OnClaimPressed() {
  // Saved before the action runs, as that may close this window.
  GameManager::Instance().SaveRaftUserData();
  RunIfSet(m_OnComplete);
}

}  // namespace driftshot
