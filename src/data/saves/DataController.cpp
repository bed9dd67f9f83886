// Writing the stored records, and changing what the player owns.
#include "data/saves/DataController.hpp"

#include "data/Locate.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/missions/Mission.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/tables/CallCenter.hpp"
#include "data/tables/LocalInventory.hpp"
#include "data/tables/LocalUsers.hpp"

namespace driftshot {

DataController::DataController() = default;
DataController::~DataController() = default;

const BasicUserInfoData& DataController::GetStatistics() const {
  // The SaveBasicUserInfoData without arguments fills the record that is answered here. The one
  // that takes a record writes it to storage and leaves this copy alone.
  if (!m_BasicUserInfoData) throw std::logic_error("Please login first!");
  return *m_BasicUserInfoData;
}

void DataController::SaveUserData() {
  // The kept copy is refreshed from the player first, so it matches what is written.
  m_UserData = Locate::Player().UserVars;
  SaveRecord(SaveKeys::kUserData, *m_UserData);
}

void DataController::SaveBasicUserInfoData() {
  const PlayerDataSO& player = Locate::Player();
  const auto statistics = Locate::Services().GetStatistics();
  // The index counts from 0, so stage 3 is saved as 2. Until a list of worlds is loaded, both the
  // index and the wins are 0.
  const WorldMapManager& worldMap = WorldMapManager::Instance();
  // Designated initializers must follow the order in which the fields are declared, so a new field
  // goes in at its declared place.
  m_BasicUserInfoData = {.UserID = player.USERID(),
                         .DisplayName = player.DISPLAYNAME(),
                         .Score = player.SCORE(),
                         .Level = statistics->Level,
                         .TotalWins = statistics->TotalWin,
                         .TotalMatch = statistics->TotalMatch,
                         .WinStrikes = statistics->WinStreak,
                         .DailyGrantedLootBoxes = statistics->DailyGrantedLootBoxes,
                         .CurrentWorldIndex = worldMap.CurrentWorldIndex(),
                         .AquireWins = worldMap.AcquiredWin(),
                         .CountryFlag = player.PLAYERCOUNTRYCODE,
                         .PlayerUserAvatar = player.UserVars.PlayerUserAvatar};
  SaveBasicUserInfoData(*m_BasicUserInfoData);
}

void DataController::SaveBasicUserInfoData(const BasicUserInfoData& record) { SaveRecord(SaveKeys::kSummary, record); }

void DataController::SaveCurrencyData() {
  m_CurrencyUserData = {.HC = Locate::Player().HC(), .SC = Locate::Player().SC()};
  SaveRecord(SaveKeys::kCurrencies, m_CurrencyUserData);
}

void DataController::SaveMissions(const MissionsResult& missionsResult) {
  SaveRecord(SaveKeys::kMissions, missionsResult);
}

void DataController::SaveLeaderboardData() {
  SaveRecord(SaveKeys::kLeague, LeaderboardManager::Instance().ReturnLeaderboardData());
}

void DataController::SaveTutorialStageData() { SaveRecord(SaveKeys::kGuidedSteps, Locate::Player().TutorialStageVars); }

void DataController::UpdateInventory(std::string_view id, int amount, bool increase) {
  UpdateInventorySingle(id, amount, increase);
  m_LocalInventory->SaveInventory();
}

void DataController::UpdateInventory(const std::vector<std::shared_ptr<ItemReward>>& rewards, bool increase) {
  // The whole batch is applied in memory and written once after the loop. XP and SP count as
  // currencies but have no branch here, so they change neither the balances nor the inventory.
  for (const auto& reward : rewards) {
    if (reward->Type == ItemRewardType::SC) Locate::Services().AddToVirtualCurrency(CurrencyType::SC, reward->Amount);
    if (reward->Type == ItemRewardType::HC) Locate::Services().AddToVirtualCurrency(CurrencyType::HC, reward->Amount);
    if (!reward->IsCurrency()) UpdateInventorySingle(reward->ID, reward->Amount, increase);
  }
  // This reads the balances from the player, so it has to come after the loop that changes them.
  SaveCurrencyData();
  m_LocalInventory->SaveInventory();
}

void DataController::UpdateInventorySingle(std::string_view id, int amount, bool increase) {
  const LocalCatalogItem& item = m_CatalogData->GetItemByID(id);
  ItemInstances& inventory = m_LocalInventory->Inventory();
  const auto owned = GetInventoryItemById(id);
  if (!owned) {
    // Only an increase can add an entry; taking from an item that is not owned does nothing.
    if (increase) inventory.push_back(std::make_shared<ItemInstance>(item, amount));
    return;
  }

  // A reference into the owned instance, so the changes below reach the inventory directly.
  std::optional<int>& uses = owned->RemainingUses;
  if (increase) {
    // An item without a count of uses stays as it is. Otherwise 3 uses and 2 more make 5, up to
    // the largest count that a loader accepts.
    if (uses) *uses = AddToCount(*uses, amount);
  } else if (uses > 1) {
    // Taking 2 from 5 leaves 3, and taking 5 from 3 stops at 0 with the entry still in the list.
    uses = std::max(0, *uses - amount);
  } else {
    // An empty optional compares as less than 1, so an item without a count comes here as well as
    // one with a single use, and goes whatever the amount. Shared pointers compare by address, so
    // other instances stay.
    std::erase(inventory, owned);
  }
}

// Null means that the item is not owned, which is how UpdateInventorySingle tells a new entry from
// a change to an old one.
std::shared_ptr<ItemInstance> DataController::GetInventoryItemById(std::string_view id) const {
  return FindInstance(m_LocalInventory->Inventory(), id);
}

std::shared_ptr<ItemInstance> DataController::ReturnItemInstanceFromId(std::string_view id) const {
  return m_LocalInventory->ReturnItemInstanceFromId(id);
}

}  // namespace driftshot
