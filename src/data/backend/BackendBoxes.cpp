/*
 * Rolls loot boxes on the device, pays out the prize and keeps count of the day's openings. Both
 * ways of opening a loot box end in GrantLootBox, which rolls, pays, marks, counts and saves, in
 * that order, before it calls back. Mystery box and gift delivery rewards wait in optional fields:
 * opening hands out a copy and granting empties the field. Special gifts are filtered by a record
 * of what the player was granted.
 */
#include "data/backend/GameServiceApiImpl.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/DataController.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {
namespace {

constexpr int kLootBoxesPerDay = 3;

// The two currency ids are also the enum's names, so the parsed value is dereferenced unchecked.
// Any other prize must be in the catalog, because the lookup throws for an unknown id.
LootBoxResult DescribePrize(const IGameServiceApi& api, const ItemReward& prize) {
  LootBoxResult result{.ItemId = prize.ID, .DisplayName = prize.ID, .Amount = prize.Amount};
  if (prize.ID == "SC" || prize.ID == "HC") {
    result.Type = RewardType::Currency;
    result.CurrencyType = *ParseEnum<CurrencyType>(prize.ID);
  } else {
    // The windows treat whatever is no currency alike, skins included.
    result.Type = RewardType::Booster;
    result.Icon = FromJson<GameServiceApiImpl::IconContainer>(api.GetCatalogItemById(prize.ID)->ReadCustomData()).Icon;
  }
  return result;
}

}  // namespace

// With 2 boxes opened another is ready; with 3 none is, until ResetMissions zeroes the count for
// the daily period. That is why the waiting time is the one left to the daily missions.
void GameServiceApiImpl::IsLootBoxReady(ResultCallback<LootBoxReadyResult> resultCallback, ErrorCallback) {
  const int opened = Statistics().DailyGrantedLootBoxes;
  GameManager::Log(fmt::format("lootboxes : + {}", opened));
  resultCallback({.IsReady = opened < kLootBoxesPerDay,
                  .RemainingTimeMS = MissionsManager::Instance().ReturnMissionRemainingTime(TimeScope::Daily).count(),
                  .UsedCount = opened,
                  .Capacity = kLootBoxesPerDay});
}

void GameServiceApiImpl::OpenLootBox(LootBoxCallback resultCallback, ErrorCallback) {
  GrantLootBox(std::nullopt, std::move(resultCallback));
}

void GameServiceApiImpl::OpenMissionsLootBox(TimeScope scope, LootBoxCallback resultCallback, ErrorCallback) {
  GrantLootBox(scope, std::move(resultCallback));
}

// An empty scope is an ordinary box; a set one is the box earned by that period's missions. Both
// kinds add to the daily count.
void GameServiceApiImpl::GrantLootBox(std::optional<TimeScope> scope, LootBoxCallback resultCallback) {
  // The roll can throw, so it comes first: a box that fails to open is not used up.
  int& openedToday = Statistics().DailyGrantedLootBoxes;
  auto& rewards = RewardsManager::Instance();
  const RewardList topRewards = rewards.OpenRandomBox(GameTools::DropType::LootBox, false).topRewards;
  const auto prizes = rewards.ReturnFinalItemRewardList(topRewards);
  if (prizes.empty()) throw std::runtime_error("The loot box was empty");
  // Only the first prize is paid. It is described before payment because a missing catalog entry
  // or unreadable custom data throws here, while nothing has changed yet.
  const LootBoxResult result = DescribePrize(*this, *prizes.front());

  if (result.Type == RewardType::Currency) {
    AddToVirtualCurrency(result.CurrencyType, result.Amount);
  } else {
    Locate::Services().AddToInventory(result.ItemId, result.Amount);
  }

  // The mark lives in the missions record, which is saved apart from the basic user info below.
  if (scope) {
    SetLootBoxGranted(*scope, true);
    Locate::Data().SaveMissions(Missions());
  }
  openedToday = AddToCount(openedToday, 1);
  GameManager::Log(fmt::format("Daily Lootboxes : {}", openedToday));
  Locate::Data().SaveBasicUserInfoData();
  // The callback comes last, so it finds the prize paid and the count saved. It gets the whole
  // roll besides the one prize that was paid.
  if (resultCallback) resultCallback(result, topRewards);
}

void GameServiceApiImpl::DoubleLootBoxReward(SuccessCallback resultCallback, ErrorCallback) {
  RunIfSet(resultCallback);
}

// Each opening replaces the waiting reward with a fresh default one, and the caller gets a copy
// that GrantMysteryBox cannot empty.
void GameServiceApiImpl::OpenMysteryBox(ResultCallback<Reward> resultCallback, ErrorCallback) {
  mysteryBoxReward.emplace();
  resultCallback(Reward(*mysteryBoxReward));
}

void GameServiceApiImpl::GrantMysteryBox(SuccessCallback successCallback, ErrorCallback) {
  mysteryBoxReward.reset();
  RunIfSet(successCallback);
}

// With no delivery waiting, the callback is not run at all.
void GameServiceApiImpl::OpenGiftDelivery(ResultCallback<Reward> resultCallback, ErrorCallback) {
  if (giftDeliveryReward) resultCallback(Reward(*giftDeliveryReward));
}

void GameServiceApiImpl::GrantGiftDelivery(SuccessCallback successCallback, ErrorCallback) {
  giftDeliveryReward.reset();
  RunIfSet(successCallback);
}

// A gift is available only if the record grants it and it is unclaimed. If A is granted, B is
// granted and claimed, and C is not in the record, only A is returned. Without a record there are
// none.
std::vector<SpecialGift> GameServiceApiImpl::GetAvailableSpecialGifts() const {
  const UserDataRecord* record = userReadOnlyData.Find("SpecialGifts");
  if (!record) return {};

  OrderedMap<std::string, bool> isClaimed;
  for (const GiftGrant& grant : FromJsonText<std::vector<GiftGrant>>(record->Value)) {
    if (isClaimed.contains(grant.Id)) throw std::invalid_argument("The gift " + grant.Id + " was granted twice");
    isClaimed[grant.Id] = grant.Claimed;
  }
  std::vector<SpecialGift> gifts = allSpecialGifts;
  // The default of true treats a gift that the record does not name as claimed, which removes it.
  std::erase_if(gifts, [&](const SpecialGift& gift) { return isClaimed.ValueOr(gift.Id, true); });
  return gifts;
}

void GameServiceApiImpl::ClaimSpecialGift(std::string_view, SuccessCallback successCallback, ErrorCallback) {
  RunIfSet(successCallback);
}

}  // namespace driftshot
