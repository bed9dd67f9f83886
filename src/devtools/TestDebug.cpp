/*
 * Triggers reward screens by hand and logs what lies behind them. The main path turns catalog ids
 * into rewards, opens the boxes found inside bundles, and passes the collected list on to be made
 * into items for the pop-up. A separate component checks that rewards held by their base class
 * still know their own class.
 */
#include "devtools/TestDebug.hpp"

#include <array>

#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/backend/GameServiceApiImpl.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/JsonRecord.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {
namespace {

constexpr std::array kRewardIds{"WorldMap2-Stage2"};

void AddContentsOfBoxes(const BundleReward& bundle, RewardList& rewards) {
  for (const auto& member : bundle.InnerRewards) {
    const auto drop = ParseEnum<GameTools::DropType>(member->ID);
    // A member is opened only if its id names a drop type and it is a box. Others are skipped
    // here, and a bundle within a bundle is not searched.
    if (!drop || !std::dynamic_pointer_cast<BoxReward>(member)) continue;
    const RewardList contents = RewardsManager::Instance().OpenRandomBox(*drop, false).topRewards;
    rewards.insert(rewards.end(), contents.begin(), contents.end());
  }
}

}  // namespace

void TestDebug::ShowDrop() { RewardsManager::Instance().OpenRandomBox(ItemToDrop, true); }

void TestDebug::GetWorldMapInfo() {
  UiManager::Instance().HomeScreenMenu->m_HomeScreenMainMenuComponent->CheckForWorldMap();
}

void TestDebug::OpenWorldMapsGifts() { WorldMapManager::Instance().OpenWorldMapsGifts(); }

RewardList TestDebug::GenerateRewardsFromID() {
  RewardList rewards;
  for (const char* id : kRewardIds) {
    const auto reward = GameServiceApiImpl::Instance().ConvertCatalogItemToReward(id);
    // An id that gives no reward is passed over, so the pop-up may be asked to show an empty list.
    if (!reward) continue;
    Log::Info("WorldReward: {}", ToJsonText(*reward));
    if (const auto bundle = std::dynamic_pointer_cast<BundleReward>(reward)) AddContentsOfBoxes(*bundle, rewards);
    // The bundle itself follows the contents of its boxes in the list. The caller gets this list,
    // not the items made from it.
    rewards.push_back(reward);
  }

  const ItemRewardList items = RewardsManager::Instance().ReturnFinalItemRewardList(rewards);
  Log::Info("FinalRewards: {}", ToJsonText(items));
  RewardsManager::Instance().ShowNormalRewardPopUp(items);
  return rewards;
}

void RewardClassTest::test() {
  // Appends without clearing, so a second call logs six names.
  rewards.insert(rewards.end(),
                 {std::make_shared<BoxReward>(), std::make_shared<BundleReward>(), std::make_shared<ItemReward>()});
  for (const auto& reward : rewards) GameManager::Log("{}", PlainClassName(typeid(*reward)));
}

}  // namespace driftshot
