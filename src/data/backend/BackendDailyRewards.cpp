#include "data/backend/GameServiceApiImpl.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/Locate.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "data/saves/DataController.hpp"
#include "data/saves/RecordRepairs.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {
namespace {

constexpr int kLoopDays = GameServiceApiImpl::VISIBLE_ITEMS_COUNT;

/// How far the player has come in the reward calendar. A missed day costs nothing: the calendar waits.
struct Calendar {
  /// Only the first reading of a run takes a claim dated later than now as now, which mends a clock that was once set
  /// ahead: a clock put back during play must gain nothing.
  static Calendar Load(bool isFirstOfRun) {
    const auto mend = [isFirstOfRun](Calendar& calendar, Repairs& repairs) {
      repairs.MendCount("DaysClaimed", calendar.DaysClaimed);
      if (!ParseDateTime(calendar.LastClaim)) {
        repairs.Note("LastClaim");
        calendar.LastClaim = FormatDateTime(WallClock::Now());
      } else if (isFirstOfRun) {
        MendPastTime("LastClaim", calendar.LastClaim, WallClock::Now(), repairs);
      }
    };
    return LoadRecord<Calendar>(SaveKeys::kDailyRewards, mend).value_or(Calendar{});
  }

  /// The next claim is due at the midnight after the last, so that setting the clock back gains nothing.
  TimeSpan TimeToNextClaim() const {
    const std::optional<DateTime> last = ParseDateTime(LastClaim);
    if (!last) return TimeSpan::zero();
    const DateTime due = std::chrono::floor<std::chrono::days>(*last) + std::chrono::days(1);
    return std::max(due - WallClock::Now(), TimeSpan::zero());
  }

  int DaysClaimed = 0;
  /// The local date and time; empty before the first claim.
  std::string LastClaim;
  JSON_FIELDS(DaysClaimed, LastClaim)
};

/// The days of the loop that comes up after that many claims. They are numbered on through the loops: 15 follows 14.
std::vector<DayReward> LoopAfter(const IGameServiceApi& api, int daysClaimed) {
  std::vector<DayReward> days = DailyRewardsManager::Instance().InitDailyRewardList();
  std::erase_if(days, [](const DayReward& day) { return day.Day < 1 || day.Day > kLoopDays; });
  std::ranges::stable_sort(days, {}, &DayReward::Day);
  for (DayReward& day : days) {
    day.Day += daysClaimed / kLoopDays * kLoopDays;
    day.RewardItems = {api.ConvertCatalogItemToReward(day.ItemId)};
  }
  return days;
}

DailyRewardResult Describe(const IGameServiceApi& api, const Calendar& calendar) {
  DailyRewardResult result;
  result.CurrentLevel = calendar.DaysClaimed;
  result.LoopDays = kLoopDays;
  result.Rewards = LoopAfter(api, calendar.DaysClaimed);
  result.NextTime = calendar.TimeToNextClaim().count();
  if (result.NextTime == 0 && !result.Rewards.empty()) {
    result.Status = DailyRewardStatus::Available;
    result.NextLevel = calendar.DaysClaimed;
  }
  return result;
}

std::shared_ptr<ItemInstance> MakeGrant(const IGameServiceApi& api, std::string_view itemId, int uses) {
  auto grant = std::make_shared<ItemInstance>(*api.GetCatalogItemById(itemId), uses);
  grant->UsesIncrementedBy = uses;
  return grant;
}

/// The day's own item, and then what each of its boxes turns out to hold.
ItemInstances RollGrants(const IGameServiceApi& api, const DayReward& day) {
  ItemInstances grants{MakeGrant(api, day.ItemId, 1)};
  const Bundle bundle = api.GetCatalogItemById(day.ItemId)->Bundle.value_or(Bundle{});
  auto& rewards = RewardsManager::Instance();
  for (const std::string& tableId : bundle.BundledResultTables) {
    const RewardList rolled = rewards.OpenRandomBox(ParseEnum<GameTools::DropType>(tableId).value(), false).topRewards;
    const auto prize = rewards.ReturnFinalItemRewardList(rolled).at(0);
    grants.push_back(prize->IsCurrency() ? MakeGrant(api, fmt::format("{}_{}", prize->ID, prize->Amount), 1)
                                         : MakeGrant(api, prize->ID, prize->Amount));
  }
  return grants;
}

/// A copy of the day's reward, with the grants in its boxes.
std::shared_ptr<BaseReward> Opened(const IGameServiceApi& api, const DayReward& day, ItemInstances grants) {
  return api.SetGrantedRewards(day.RewardItems.front()->Clone(), &grants);
}

}  // namespace

void GameServiceApiImpl::GetDailyRewardInfo(ResultCallback<DailyRewardResult> resultCallback, ErrorCallback) {
  resultCallback(Describe(*this, Calendar::Load(!std::exchange(calendarRead, true))));
}

void GameServiceApiImpl::SolveDailyLate(SolveTooLateOption, ResultCallback<DailyRewardResult> resultCallback,
                                        ErrorCallback errorCallback) {
  if (resultCallback) GetDailyRewardInfo(std::move(resultCallback), std::move(errorCallback));
}

void GameServiceApiImpl::GrantDailyReward(bool doubleGrant, ResultCallback<DailyRewardResult> resultCallback,
                                          ErrorCallback) {
  const Calendar before = Calendar::Load(!std::exchange(calendarRead, true));
  DailyRewardResult result = Describe(*this, before);
  if (const DayReward* due = result.ReadyToClaimItem()) {
    DayReward day = *due;
    const Calendar after{AddToCount(before.DaysClaimed, 1), FormatDateTime(WallClock::Now())};
    result = Describe(*this, after);

    result.Granted = RollGrants(*this, day);
    RewardList helpings{Opened(*this, day, result.Granted)};
    if (doubleGrant) {
      result.Granted2 = RollGrants(*this, day);
      helpings.push_back(Opened(*this, day, result.Granted2));
    }
    day.RewardItems = helpings;
    result.GrantedDay = std::move(day);

    // The player is paid from the very trees that the window will show.
    Locate::Data().UpdateInventory(RewardsManager::Instance().ReturnFinalItemRewardList(helpings), true);
    SaveRecord(SaveKeys::kDailyRewards, after);
  }
  if (resultCallback) resultCallback(result);
}

}  // namespace driftshot
