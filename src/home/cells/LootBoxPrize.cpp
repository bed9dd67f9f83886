/*
 * Reveals a prize on a panel and connects its buttons. Both `InitLootBoxPrize` overloads end in
 * the one that takes a `Reward`, which sets up the buttons, the picture and the amount, records a
 * notification and calls `Show`. The exit button does not call `Hide` itself; the actions passed
 * in decide what becomes of the panel.
 */
#include "home/cells/LootBoxPrize.hpp"

#include "core/ActionQueue.hpp"
#include "core/events/Cues.hpp"
#include "core/tools/GameTools.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/rewards/RewardRecords.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kLoweredY = -50.f;
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void LootBoxPrize::OnCreate() { MainInfoGroup->SetAlpha(0.f); }

void LootBoxPrize::InitLootBoxPrize(const LootBoxResult& prize, Action OnHideComplete, Action exitRewardAction,
                                    Action claimX2Action) {
  const Action exitAndHide = [this, exitRewardAction, OnHideComplete] {
    exitRewardAction();
    CallAfterRealSeconds(this, kLingerSeconds, [OnHideComplete] { RunIfSet(OnHideComplete); });
  };
  const Reward reward{.ItemId = prize.ItemId, .Type = prize.Type, .Amount = prize.Amount, .Icon = prize.Icon};
  // The wrapper is never empty, so it must not be passed when there is no exit action: the other
  // overload would prefer it to `OnHideComplete` and call an unset function.
  InitLootBoxPrize(reward, OnHideComplete, exitRewardAction ? exitAndHide : Action(), std::move(claimX2Action));
}

void LootBoxPrize::InitLootBoxPrize(const Reward& prize, Action OnHideComplete, Action exitRewardAction,
                                    Action claimX2Action) {
  OnPress(*ExitButton, exitRewardAction ? exitRewardAction : OnHideComplete);
  ClaimX2Button->Object().SetActive(claimX2Action != nullptr);
  OnPress(*ClaimX2Button, claimX2Action);

  const bool isSkin = prize.Type == RewardType::CharacterSkin;
  CenterImageUI->SetSprite(isSkin ? GameTools::GetCharSkinSpriteFromPath("/" + prize.Icon) : Sprite::Find(prize.Icon));
  PrizeAmount->SetText("x " + std::to_string(prize.Amount));
  // The notification is recorded as the prize is revealed, whichever button is pressed later.
  SetNotification(prize.ItemId, EnumName(prize.Type));
  Show();
}

void LootBoxPrize::OnPress(Button& button, Action action) {
  button.onClick.Add(this, [this, action] {
    RaiseCue(this, Cues::OnButtonPressed);
    RunIfSet(action);
  });
}

void LootBoxPrize::Show() {
  RaiseCue(this, Cues::OnAchievement_1);
  MainInfoUI->Object().SetActive(true);
  TweenAlpha(MainInfoGroup, 1.f, kSlideSeconds);
  // Rises from -50 to 0, and `OutBack` carries it a little past 0 before it settles.
  TweenAnchoredY(MainInfoUI, 0.f, kSlideSeconds).From(kLoweredY).Eased(Ease::OutBack);
}

void LootBoxPrize::Hide(Action onComplete) {
  TweenAlpha(MainInfoGroup, 0.f, kSlideSeconds);
  TweenAnchoredY(MainInfoUI, kLoweredY, kSlideSeconds).Eased(Ease::OutBack).OnComplete(std::move(onComplete));
}

void LootBoxPrize::SetNotification(std::string_view id, std::string_view type) {
  HighlighterManager::Instance().AddNotification(id, type);
}

}  // namespace driftshot
