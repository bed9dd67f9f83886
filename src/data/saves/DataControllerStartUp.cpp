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
  // Wiped before anything is loaded, so that nothing of an earlier installation is left in memory either. All of the
  // start-up's writes are one frame's, and so one transaction.
  const bool firstTime = !IsStored(SaveKeys::kUserData);
  if (firstTime) Service<KeyValueStore>().DeleteAll();

  LoadDatabase();
  if (firstTime) {
    BeginNewPlayer();
  } else {
    ResumeStoredPlayer();
  }
  ApplyLoadedRecords();
  SetGameServiceData(firstTime);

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
  const bool isLost =
      m_LocalInventory->WasDamaged() || (IsStored(SaveKeys::kUserData) && !IsStored(SaveKeys::kInventory));
  if (isLost) AddExtraItemsToPlayerInventory();
}

void DataController::LoadLocalUsers() { m_LocalUsers = std::make_unique<LocalUsers>(); }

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
  SoundManager::Instance().SetMusicVolume(m_UserData->MusicVolume);
  SoundManager::Instance().SetSoundVolume(m_UserData->SoundVolume);
}

void DataController::RebuildUserData() {
  Locate::Player().InitPlayerCrew();
  // A player whose record was lost after some matches has long since been through the tutorial.
  if (m_BasicUserInfoData->TotalMatch > 0) Locate::Player().UserVars.TutorialFinished = true;
  GameManager::Instance().FirstStartSave();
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
    MendUserData(data, m_CatalogData->CatalogDataWrapped, repairs);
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
  for (const auto& [id, amount] : ReadDesignTable<OrderedMap<std::string, int>>("RefactorData/StarterInventory")) {
    if (!GetInventoryItemById(id)) UpdateInventorySingle(id, amount, true);
  }
  m_LocalInventory->SaveInventory();
}

}  // namespace driftshot
