#pragma once

#include "core/singletons/Singleton.hpp"
#include "data/daily/DailyRewardResult.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {

/// Keeps the reward calendar as the game services last reported it, so that the screens need not ask again.
class DailyRewardsManager : public Singleton<DailyRewardsManager> {
 public:
  void InitialiseManager(const DailyRewardResult& rewardResult);

  /// The days that the catalog defines, in its order.
  static std::vector<DayReward> InitDailyRewardList();

  /// The time until the next reward is due; negative once it is.
  TimeSpan ReturnNextTimeSpan() const { return m_RewardResult.NextTimeSpan() - (WallClock::Now() - m_DateInitial); }

  /// The day that was claimed last; null before the first claim.
  const DayReward* ReturnCurrentDayReward() const { return m_RewardResult.DayAt(ReturnRewardModuledDay() - 1); }

  const DailyRewardResult& ReturnDailyRewardResult() const { return m_RewardResult; }
  int ReturnCurrentDay() const { return m_RewardResult.CurrentLevel; }
  int ReturnRewardDay() const { return m_RewardResult.CurrentLevel; }
  int ReturnRewardModuledDay() const { return m_RewardResult.CurrentLevelModuled(); }
  DailyRewardStatus ReturnRewardStatus() const { return m_RewardResult.Status; }
  int ReturnLoopDays() const { return m_RewardResult.LoopDays; }
  std::optional<int> ReturnNextLevel() const { return m_RewardResult.NextLevel; }
  const std::vector<DayReward>& ReturnRewardList() const { return m_RewardResult.Rewards; }
  const std::optional<DayReward>& ReturnGrantedDay() const { return m_RewardResult.GrantedDay; }
  const ItemInstances& ReturnGrantedList() const { return m_RewardResult.Granted; }
  bool ReturnIsNewDay() const { return m_NewDay; }

 private:
  DailyRewardResult m_RewardResult;
  /// When that result arrived.
  DateTime m_DateInitial = WallClock::Now();
  bool m_NewDay = false;
};

}  // namespace driftshot
