#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/catalog/ItemInstance.hpp"
#include "data/saves/SummaryRecords.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class CallCenter;
class LocalCatalog;
class LocalInventory;
class LocalUsers;
struct ItemReward;
struct MissionsResult;

/// Keeps the player's progress between runs: it loads the design tables and the stored records at start, seeds the
/// game services with them, and writes each record back when asked. Reached through the game manager.
class DataController : public Component {
 public:
  DataController();
  ~DataController() override;

  // Start-up
  /// The whole start-up. When it returns, the player's data and every game service are ready.
  void InitData();
  void LoadDatabase();
  void LoadCatalog();
  void LoadLocalInventory();
  void LoadLocalUsers();
  void LoadCallCenter();
  void LoadPlayerData();
  void LoadUserVars();
  void LoadBasicUserInfoData();
  void LoadCurrencyData();
  void LoadLeaderboard();
  void SetGameServiceData(bool firstTime);
  /// Grants those of a new player's items that the player does not have.
  void AddExtraItemsToPlayerInventory();

  bool IsLoggedIn() const { return m_isLoggedIn; }
  bool LoginProcessFinished() const { return m_isLoggedIn; }

  LocalCatalog& CatalogData() const { return *m_CatalogData; }
  /// Waits for the opponents if they are still being read.
  LocalUsers& Users() const;
  driftshot::CallCenter& CallCenter() const { return *m_CallCenter; }
  driftshot::LocalInventory& LocalInventory() const { return *m_LocalInventory; }

  /// The records as they were last loaded or saved.
  const CurrencySaveData& CurrencyData() const { return m_CurrencyUserData; }
  const BasicUserInfoData& GetStatistics() const;

  // Saving
  void SaveUserData();
  /// Brings the summary up to date with the game, and writes it.
  void SaveBasicUserInfoData();
  void SaveBasicUserInfoData(const BasicUserInfoData& record);
  void SaveCurrencyData();
  void SaveMissions(const MissionsResult& missionsResult);
  void SaveLeaderboardData();
  void SaveTutorialStageData();

  // Owned items; an id that is not in the catalog throws
  void UpdateInventory(std::string_view id, int amount, bool increase);
  /// Coins and diamonds among the rewards are paid, whatever `increase` says.
  void UpdateInventory(const std::vector<std::shared_ptr<ItemReward>>& rewards, bool increase);
  /// Does not save. Taking from an item's last use removes the item; taking more than there is leaves it with none.
  void UpdateInventorySingle(std::string_view id, int amount, bool increase);
  std::shared_ptr<ItemInstance> GetInventoryItemById(std::string_view id) const;
  /// A new instance with no uses, which the player does not own.
  std::shared_ptr<ItemInstance> ReturnItemInstanceFromId(std::string_view id) const;

 private:
  void BeginNewPlayer();
  void ResumeStoredPlayer();
  void RebuildUserData();
  void FinishTutorialOfVeteran();
  void RestoreStarterHulls();
  void ApplyLoadedRecords();

  bool m_isLoggedIn = false;
  bool m_IsFirstStart = false;
  std::unique_ptr<LocalCatalog> m_CatalogData;
  /// Read on a thread of their own, since no one meets an opponent before the first frame.
  mutable std::future<std::unique_ptr<LocalUsers>> m_ReadingUsers;
  mutable std::unique_ptr<LocalUsers> m_LocalUsers;
  std::unique_ptr<driftshot::CallCenter> m_CallCenter;
  std::unique_ptr<driftshot::LocalInventory> m_LocalInventory;

  std::optional<UserData> m_UserData;
  std::optional<BasicUserInfoData> m_BasicUserInfoData;
  CurrencySaveData m_CurrencyUserData;
};

}  // namespace driftshot
