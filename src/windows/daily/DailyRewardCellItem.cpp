/*
 * Decides how a calendar day stands and draws one day's slot to match. SetData stores its data
 * first, then fills the texts and the icon, and ends in SetStatus, which reads the stored status
 * to set the mark, the effects and the highlight. A slot is transparent from OnCreate until its
 * owner fades MainGroup in.
 */
#include "windows/daily/DailyRewardCellItem.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

DayStatus StatusOfDay(int day, const DailyRewardResult& calendar, DayStatus dayBefore) {
  constexpr int kLastDay = 14;
  const bool available = calendar.Status == DailyRewardStatus::Available;
  if (day == calendar.CurrentLevel + 1) {
    if (available) return DayStatus::ReadyToClaim;
    if (calendar.Status == DailyRewardStatus::NotReady) return DayStatus::NextToClaim;
  }

  const int dayOfLoop = calendar.CurrentLevelModuled();
  // With CurrentLevel and dayOfLoop both 3 and the reward available, days 1 to 3 are Claimed, 4 is
  // ReadyToClaim and 5 is ToBeClaim. If dayOfLoop is 14 and nothing is available, no day matches
  // here, and days up to CurrentLevel take dayBefore.
  if (dayOfLoop == kLastDay ? day < kLastDay && available : day <= dayOfLoop) return DayStatus::Claimed;
  return day > calendar.CurrentLevel ? DayStatus::ToBeClaim : dayBefore;
}

void DailyRewardCellItem::OnCreate() { MainGroup->SetAlpha(0.f); }

void DailyRewardCellItem::SetData(DailyRewardCellData data, Action onComplete) {
  RewardData = std::move(data);
  OnComplete = std::move(onComplete);

  const std::string day = std::to_string(RewardData.DayIndex);
  LocaleManager::SetLocaText(DayIndex, "GENERAL_DAY", "Day " + day, {day});
  const BundleRewardList bundles = RewardsManager::Instance().ReturnFinalBundleRewardList(RewardData.Rewards);
  if (!bundles.empty()) ShowReward(*bundles.front());
  SetStatus();
}

void DailyRewardCellItem::ShowReward(const BundleReward& bundle) const {
  const BaseReward* shown = &bundle;
  // A bundle of one is shown as its content. Otherwise the bundle's own icon stands for everything
  // in it.
  if (bundle.InnerRewards.size() == 1) shown = bundle.InnerRewards.front().get();
  const auto* item = dynamic_cast<const ItemReward*>(shown);
  if (RewardIcon) RewardIcon->SetSprite(Sprite::Find(shown->IconPath));
  if (RewardAmountText) RewardAmountText->SetText(item ? std::to_string(item->Amount) : "");
}

void DailyRewardCellItem::SetStatus() {
  const Status status = RewardData.ClaimStatus;
  GameManager::Log("============================= Claim staus {}", EnumName(status));
  if (RemainingTimePanel) RemainingTimePanel->Object().SetActive(false);
  ShowIsComplete(status == Status::Claimed);
  const bool upNext = status == Status::ReadyToClaim || status == Status::NextToClaim;
  HighlightBackground->Object().SetActive(upNext && RewardData.isActive);
}

void DailyRewardCellItem::ShowIsComplete(bool isComplete) {
  RewardStatusRect->Object().SetActive(isComplete);
  // The effects are the reverse of the mark, so days still to come show them too.
  ShowEffects(!isComplete);
}

void DailyRewardCellItem::ShowEffects(bool show) {
  for (const Ref<SceneObject>& effect : Effects) effect->SetActive(show);
}

}  // namespace driftshot
