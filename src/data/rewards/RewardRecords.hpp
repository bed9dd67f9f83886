#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "data/rewards/Reward.hpp"

namespace driftshot {

/// The name and picture of a drop table or a currency.
struct GeneralItemDetails {
  std::string Id;
  std::string DisplayName;
  std::string IconPath;
  JSON_FIELDS(Id, DisplayName, IconPath)
};

/// What an opened loot box gave.
struct LootBoxResult {
  LootBoxResult Clone() const { return *this; }

  std::string ItemId;
  std::string BundleItemId;
  RewardType Type = RewardType::None;
  std::string DisplayName;
  driftshot::CurrencyType CurrencyType = driftshot::CurrencyType::SC;
  int Amount = 0;
  std::string Icon;
};

/// Whether another loot box may be opened today.
struct LootBoxReadyResult {
  std::chrono::milliseconds RemainingTime() const { return std::chrono::milliseconds(RemainingTimeMS); }

  bool IsReady = false;
  /// Until the daily missions end.
  int64_t RemainingTimeMS = 0;
  int UsedCount = 0;
  int Capacity = 0;
};

/// A present for a player who has come back.
struct SpecialGift {
  std::string Id;
  std::string Title;
  std::string Message;
  std::vector<std::string> Items;
  std::vector<Reward> Rewards;
  JSON_FIELDS(Id, Title, Message, Items, Rewards)
};

struct PlayerLevel {
  int Level = 0;
  std::string Name;
  /// The total score that reaches it.
  int Required = 0;
  std::string Icon;
  JSON_FIELDS(Level, Name, Required, Icon)
};

}  // namespace driftshot
