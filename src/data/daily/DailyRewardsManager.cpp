/*
 * Stores the latest reward result and reads the calendar's days out of the catalog.
 */
#include "data/daily/DailyRewardsManager.hpp"

#include "data/Locate.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/saves/DataController.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {

void DailyRewardsManager::InitialiseManager(const DailyRewardResult& rewardResult) {
  m_RewardResult = rewardResult;
  // `ReturnNextTimeSpan` subtracts the time passed since this moment, so it must be reset together
  // with the result.
  m_DateInitial = WallClock::Now();
}

std::vector<DayReward> DailyRewardsManager::InitDailyRewardList() {
  std::vector<DayReward> days;
  for (const LocalCatalogItem& item : Locate::Data().CatalogData().Catalog()) {
    // Takes "Day1" but leaves out "Day1Static".
    if (item.ItemId.starts_with("Day") && !item.ItemId.ends_with("Static")) {
      days.push_back(FromJson<DayReward>(item.ReadCustomData()));
    }
  }
  return days;
}

}  // namespace driftshot
