// Loading the design tables and the stored records, and seeding the game services with them.
#include "core/GameManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/Locate.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/missions/Mission.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/DataController.hpp"
#include "data/saves/RecordRepairs.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/tables/CallCenter.hpp"
#include "data/tables/DesignTable.hpp"
#include "data/tables/LocalInventory.hpp"
#include "data/tables/LocalUsers.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

bool IsStored(std::string_view key) { return Service<KeyValueStore>().HasKey(key); }

/// A new player's items, and how many of each.
OrderedMap<std::string, int> StarterInventory() {
  return ReadDesignTable<OrderedMap<std::string, int>>("RefactorData/StarterInventory");
}

PlayStatistics StatisticsFrom(const BasicUserInfoData& summary) {
  return {.TotalScore = summary.Score,
          .Level = summary.Level,
          .TotalMatch = summary.TotalMatch,
          .TotalWin = summary.TotalWins,
          .WinStreak = summary.WinStrikes,
          .DailyGrantedLootBoxes = summary.DailyGrantedLootBoxes};
}

}  // namespace

void DataController::InitData() {
  // A record that was sound in neither file costs only what it held: the store has warned of it and kept its text, and
  // its loader takes its default, as for a record that is missing. Only a store that never held the player's data is a
  // first start. That is wiped before anything is loaded, so that nothing of an earlier installation is left in memory
  // either. All of the start-up's writes are one frame's, and so one transaction.
  const bool isLost = Service<KeyValueStore>().DamagedKeys().contains(SaveKeys::kUserData);
  m_IsFirstStart = !IsStored(SaveKeys::kUserData) && !isLost;
  if (m_IsFirstStart) Service<KeyValueStore>().DeleteAll();

  LoadDatabase();
  if (m_IsFirstStart) {
    BeginNewPlayer();
  } else {
    ResumeStoredPlayer();
  }
  ApplyLoadedRecords();
  SetGameServiceData(m_IsFirstStart);

  m_isLoggedIn = true;
  GameManager::Instance().InitComplete = true;
}

void DataController::LoadDatabase() {
  LoadCatalog();
  LoadLocalInventory();
  LoadLocalUsers();
  LoadCallCenter();
  m_CatalogData->Initialize(m_LocalInventory->Inventory());
}

void DataController::LoadCatalog() { m_CatalogData = std::make_unique<LocalCatalog>(); }

void DataController::LoadLocalInventory() {
  m_LocalInventory = std::make_unique<driftshot::LocalInventory>(m_CatalogData->Catalog());
  // Without the starter items, the player could never again buy a hull or a booster.
  const bool isLost = m_LocalInventory->WasDamaged() || (!m_IsFirstStart && !IsStored(SaveKeys::kInventory));
  if (isLost) return AddExtraItemsToPlayerInventory();
  if (!m_IsFirstStart) RestoreStarterHulls();
}

void DataController::RestoreStarterHulls() {
  // Hulls are never spent, and without the starter ones no raft could be built.
  std::string missing;
  for (const auto& [id, amount] : StarterInventory()) {
    const ItemClassType itemClass = CatalogItemClasses::GetClassType(m_CatalogData->GetItemByID(id).ItemClass);
    const bool isHull = itemClass == ItemClassType::RaftHull || itemClass == ItemClassType::RaftHullGrant;
    if (!isHull || GetInventoryItemById(id)) continue;
    missing += (missing.empty() ? "" : ", ") + id;
    UpdateInventorySingle(id, amount, true);
  }
  if (missing.empty()) return;
  SetAsideRecord(SaveKeys::kInventory, "missing starter hulls " + missing);
  m_LocalInventory->SaveInventory();
}

void DataController::LoadLocalUsers() {
  // The table only reads the baked resources, which stay as they are while the game runs.
  m_ReadingUsers = std::async(std::launch::async, [] { return std::make_unique<LocalUsers>(); });
}

LocalUsers& DataController::Users() const {
  if (m_ReadingUsers.valid()) m_LocalUsers = m_ReadingUsers.get();
  return *m_LocalUsers;
}

void DataController::LoadCallCenter() { m_CallCenter = std::make_unique<driftshot::CallCenter>(); }

void DataController::BeginNewPlayer() {
  m_BasicUserInfoData.emplace();
  m_CurrencyUserData = {};
  Locate::Player().WINSTREAKS = 0;
  RebuildUserData();
}

void DataController::ResumeStoredPlayer() {
  LoadPlayerData();
  if (m_UserData) {
    Locate::Player().UserVars = *m_UserData;
  } else {
    RebuildUserData();
  }
  FinishTutorialOfVeteran();
  SoundManager::Instance().SetMusicVolume(m_UserData->MusicVolume);
  SoundManager::Instance().SetSoundVolume(m_UserData->SoundVolume);
}

void DataController::RebuildUserData() {
  Locate::Player().InitPlayerCrew();
  GameManager::Instance().FirstStartSave();
}

void DataController::FinishTutorialOfVeteran() {
  // The comic and the first battle come from this flag. Whatever became of it, a player whose records show a match
  // played, anything earned or a daily reward claimed, which only the home screen offers, has long since been through
  // them.
  const BasicUserInfoData& summary = GetStatistics();
  const bool hasPlayed = summary.TotalMatch > 0 || summary.Score > 0 || m_CurrencyUserData.SC > 0 ||
                         m_CurrencyUserData.HC > 0 || IsStored(SaveKeys::kDailyRewards);
  UserData& user = Locate::Player().UserVars;
  if (!hasPlayed || user.TutorialFinished) return;
  user.TutorialFinished = true;
  SaveUserData();
}

void DataController::ApplyLoadedRecords() {
  PlayerDataSO& player = Locate::Player();
  const BasicUserInfoData& summary = GetStatistics();
  player.TutorialStageVars =
      LoadRecord<TutorialStageData>(SaveKeys::kGuidedSteps).value_or(m_CallCenter->TutorialStageData());
  player.SetScore(summary.Score);
  player.SetPlayerLvl(summary.Level, false);
  player.SetDisplayName(summary.DisplayName);
  player.SetPlayerAvatar(summary.PlayerUserAvatar);
  player.SetCurrencies({{CurrencyType::SC, m_CurrencyUserData.SC}, {CurrencyType::HC, m_CurrencyUserData.HC}});
  player.SetPlayerCountry(summary.CountryFlag);
  player.RaftPower = GameManager::Instance().GetCalculatedRaftPower(player.UserVars);
}

void DataController::LoadPlayerData() {
  LoadUserVars();
  LoadBasicUserInfoData();
  LoadCurrencyData();
}

void DataController::LoadUserVars() {
  m_UserData = LoadRecord<UserData>(SaveKeys::kUserData, [this](UserData& data, Repairs& repairs) {
    MendUserData(data, m_CatalogData->CatalogDataWrapped, m_LocalInventory->Inventory(), repairs);
  });
}

void DataController::LoadBasicUserInfoData() {
  m_BasicUserInfoData = LoadRecord<BasicUserInfoData>(SaveKeys::kSummary, [this](auto& summary, Repairs& repairs) {
    MendSummary(summary, m_CallCenter->GetPlayerLevelData(), repairs);
  });
  if (!m_BasicUserInfoData) SaveBasicUserInfoData(m_BasicUserInfoData.emplace());
  Log::Info("LOOT : {}", m_BasicUserInfoData->DailyGrantedLootBoxes);
}

void DataController::LoadCurrencyData() {
  m_CurrencyUserData = LoadRecord<CurrencySaveData>(SaveKeys::kCurrencies, MendCurrencies).value_or(CurrencySaveData{});
}

void DataController::SetGameServiceData(bool firstTime) {
  GameServiceController& services = Locate::Services();
  const BasicUserInfoData& summary = GetStatistics();
  Log::Info("ON LOAD : {}", summary.DailyGrantedLootBoxes);
  services.InitializeCatalogItems(m_CatalogData->CatalogDataWrapped);
  services.InitializeStatistics(std::make_shared<PlayStatistics>(StatisticsFrom(summary)));
  services.InitializePlayerStats(
      std::make_shared<PlayerProfileModel>(PlayerProfileModel{.DisplayName = summary.DisplayName}));
  services.InitializeMissionsData(m_CallCenter->GetMissionsData());
  services.InitializeVirtualCurrencies({{"SC", Locate::Player().SC()}, {"HC", Locate::Player().HC()}});
  services.InitializeAllPlayerLevels(m_CallCenter->GetPlayerLevelData());
  services.InitializeSpecialGifts(m_CallCenter->GetSpecialGiftData());
  services.InitializeDropTableDetails(m_CallCenter->GetDropTableDetails());
  services.InitializeCurrencyDetails(m_CallCenter->GetCurrencyDetails());
  WorldMapManager::Instance().InitializeWorldMap();
  LoadLeaderboard();
  if (firstTime) AddExtraItemsToPlayerInventory();
  services.UpdateDailyRewards();

  // A daily reset has zeroed the count of loot boxes, which only the summary stores.
  SaveBasicUserInfoData();
}

void DataController::LoadLeaderboard() {
  auto stored = LoadRecord<LeaderboardFullData>(SaveKeys::kLeague, [](LeaderboardFullData& league, Repairs& repairs) {
    MendLeague(league, Locate::Player().USERID(), repairs);
  });
  if (stored) {
    LeaderboardManager::Instance().InitializeManager(std::move(*stored));
  } else {
    LeaderboardManager::Instance().InitializeManager();
  }
}

void DataController::AddExtraItemsToPlayerInventory() {
  for (const auto& [id, amount] : StarterInventory()) {
    if (!GetInventoryItemById(id)) UpdateInventorySingle(id, amount, true);
  }
  m_LocalInventory->SaveInventory();
}

}  // namespace driftshot
