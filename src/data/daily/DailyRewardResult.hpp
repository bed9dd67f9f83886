#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalog/ItemInstance.hpp"
#include "data/rewards/Reward.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

enum class DailyRewardStatus { NotReady, Available, TooLate };

/// One day of the reward calendar.
struct DayReward {
  /// Counted from 1.
  int Day = 0;
  std::string DisplayName;
  std::string ItemId;
  std::string ItemClass;
  /// The day's catalog item as reward trees, which the game services fill in.
  std::vector<std::shared_ptr<BaseReward>> RewardItems;
  std::vector<Reward> Rewards;
  JSON_FIELDS(Day, DisplayName, ItemId, ItemClass, Rewards)
};

/// The state of the reward calendar.
struct DailyRewardResult {
  /// The current day within the loop, from 1; 0 before the first claim.
  int CurrentLevelModuled() const { return LoopDays == 0 ? CurrentLevel : (CurrentLevel - 1) % LoopDays + 1; }

  std::chrono::milliseconds NextTimeSpan() const { return std::chrono::milliseconds(NextTime); }

  /// The day that `NextLevel` points at, or null.
  const DayReward* ReadyToClaimItem() const {
    return NextLevel ? DayAt(LoopDays == 0 ? *NextLevel : *NextLevel % LoopDays) : nullptr;
  }

  /// The day at a place in the list, or null.
  const DayReward* DayAt(int index) const {
    return index >= 0 && index < std::ssize(Rewards) ? &Rewards[index] : nullptr;
  }

  DailyRewardStatus Status = DailyRewardStatus::NotReady;
  /// The days claimed so far, counted without looping.
  int CurrentLevel = 0;
  std::optional<int> NextLevel;
  int LoopDays = 0;
  std::vector<DayReward> Rewards;
  std::optional<DayReward> GrantedDay;
  ItemInstances Granted;
  /// The second helping of a doubled grant.
  ItemInstances Granted2;
  std::optional<int> Pack;
  /// Milliseconds until the next reward is due.
  int64_t NextTime = 0;
};

}  // namespace driftshot
