#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/backend/IGameServiceApi.hpp"
#include "data/facade/ServiceRecords.hpp"

namespace driftshot {

/// Orders balls as the arsenal shows them. Any other id comes first.
struct WeaponSkinComparer {
  /// The place of `first` less that of `second`.
  static int Compare(std::string_view first, std::string_view second);
};

/// The game services, answered from memory. Every callback runs before its operation returns, and may call back in.
/// A fault throws; only the two requests to the game server ever use their error callback.
class GameServiceApiImpl final : public IGameServiceApi {
 public:
  /// The part of an item's custom data that pictures a prize.
  struct IconContainer {
    std::string Icon;
    JSON_FIELDS(Icon)
  };

  /// A special gift that was granted to the player.
  struct GiftGrant {
    std::string Id;
    bool Claimed = false;
    JSON_FIELDS(Id, Claimed)
  };

  struct IPLocationResult {
    std::string IP;
    std::string CountryCode;
    std::string CountryName;
    JSON_FIELDS(IP, CountryCode, CountryName)
  };

  /// The days in one loop of the reward calendar.
  static constexpr int VISIBLE_ITEMS_COUNT = 14;

  /// What a box will take when no grant is of its own kind.
  static constexpr std::array ITEM_REWARD_TYPES{
      ItemClassType::CurrenyBundle, ItemClassType::Booster, ItemClassType::CharacterSkin, ItemClassType::WeaponSkin,
      ItemClassType::RaftPiece,     ItemClassType::Emoji,   ItemClassType::RaftHull};

  /// The one backend.
  static IGameServiceApi& Instance();

  GameServiceApiImpl();
  ~GameServiceApiImpl() override;

  // Daily rewards
  void GetDailyRewardInfo(ResultCallback<DailyRewardResult> resultCallback, ErrorCallback errorCallback) override;
  void SolveDailyLate(SolveTooLateOption solveTooLateOption, ResultCallback<DailyRewardResult> resultCallback,
                      ErrorCallback errorCallback) override;
  void GrantDailyReward(bool doubleGrant, ResultCallback<DailyRewardResult> resultCallback,
                        ErrorCallback errorCallback) override;

  // Profile
  void InitCurrencyDetails(std::vector<GeneralItemDetails> curInfo) override;
  void InitDropTableDetails(std::vector<GeneralItemDetails> generalDetails) override;
  void InitPlayerStats(std::shared_ptr<PlayerProfileModel> stats) override;
  void InitStatistics(std::shared_ptr<PlayStatistics> stats) override;
  void InitSpecialGifts(std::vector<SpecialGift> gifts) override;
  void InitAllPlayerLevels(std::vector<PlayerLevel> allLevels) override;
  const PlayerLevel* GetPlayerLevel() const override;
  int GetActualPlayerLevel() const override;
  const std::vector<PlayerLevel>& GetAllPlayerLevels() const override;
  std::shared_ptr<UserAccountInfo> GetUserAccountInfo() const override;
  std::shared_ptr<PlayerProfileModel> GetPlayerProfile() const override;
  std::shared_ptr<PlayStatistics> GetStatistics() const override;
  void UpdatePlayerName(std::string_view newName, SuccessCallback successCallback,
                        ErrorCallback errorCallback) override;
  bool PlayerNameAlreadyChanged() const override;
  std::string GetPlayerName() const override;
  void SetUserData(std::string_view key, Json data, ResultCallback<UpdateUserDataResult> successCallback,
                   ErrorCallback errorCallback) override;
  void GetUserData(std::string_view key, ResultCallback<Json> resultCallback, ErrorCallback errorCallback) override;
  std::optional<std::string> GetUserData(std::string_view key) const override;
  void ChangeUserCountry(std::string_view countryCode, SuccessCallback successCallback,
                         ErrorCallback errorCallback) override;
  void GetUserCountry(ResultCallback<std::string> resultCallback, ErrorCallback errorCallback) override;
  const std::vector<GeneralItemDetails>& GetDropTableDetails() const override;
  const std::vector<GeneralItemDetails>& GetCurrencyDetails() const override;

  // Catalog and inventory
  ItemList<CatalogItemWrapper> GetCatalogItemsByClass(ItemClassType classType) const override;
  ItemList<CatalogItemWrapper> GetCatalogItemsByClass(std::string_view classType) const override;
  std::shared_ptr<CatalogItemWrapper> GetCatalogItemById(std::string_view id) const override;
  ItemList<CatalogItemWrapper> GetWeaponList() const override;
  ItemList<ThrowableCatalogItem> GetBoosterList() const override;
  ItemList<CharacterSkin> GetCharacterSkins() const override;
  ItemList<WeaponSkin> GetWeaponSkins() const override;
  ItemList<Emoji> GetEmojies() const override;
  ItemList<Models::RaftPiece> GetRaftHulls() const override;
  ItemList<Models::RaftPiece> GetRaftPieces() const override;
  ItemList<RaftSticker> GetRaftStickers() const override;
  bool IsRaftHullUnlocked(RaftPieceMaterial materialType, RaftSize size) const override;
  void InitCatalog(CatalogItems items) override;
  void InitInv(ItemInstances items) override;
  void InitVirtualCurrencies(CurrencyAmounts vCur) override;
  void GetAllUserInventory(SuccessCallback resultCallback, ErrorCallback errorCallback) override;
  OrderedMap<CurrencyType, int> GetUserCurrencyAmount() const override;
  void AddToInventory(std::shared_ptr<ItemInstance> itemInstance) override;
  ItemInstances& ReturnInventory() override;
  int GetUserCurrencyAmount(CurrencyType currency) const override;
  std::shared_ptr<ItemInstance> GetUserInventoryItem(std::string_view itemId) const override;
  std::vector<StoreItem> GetRealMoneyStoreItems() const override;
  std::vector<StoreItem> GetHCStoreItems() const override;
  void PurchaseItem(std::string_view itemId, CurrencyType currency, int amount, int price,
                    SuccessCallback successCallback, ErrorCallback errorCallback) override;
  void PurchaseItems(const std::vector<std::string>& itemIds, CurrencyType currency, int price,
                     ResultCallback<PurchaseItemResult> successCallback, ErrorCallback errorCallback) override;
  void UnlockRaftPieces(const std::vector<std::string>& items, SuccessCallback successCallback,
                        ErrorCallback errorCallback) override;
  void AddToVirtualCurrency(CurrencyType currencyType, int amount) override;
  void ConsumeItem(std::string_view itemId, int count, SuccessCallback resultCallback,
                   ErrorCallback errorCallback) override;
  void ConsumeCurrency(CurrencyType currency, int amount, ResultCallback<int> successCallback) override;
  std::shared_ptr<BaseReward> ConvertCatalogItemToReward(std::string_view itemId,
                                                         ItemInstances* grants = nullptr) const override;
  std::shared_ptr<BaseReward> SetGrantedRewards(std::shared_ptr<BaseReward> reward,
                                                ItemInstances* grants) const override;

  // Loot boxes
  void IsLootBoxReady(ResultCallback<LootBoxReadyResult> resultCallback, ErrorCallback errorCallback) override;
  void OpenLootBox(LootBoxCallback resultCallback, ErrorCallback errorCallback) override;
  void DoubleLootBoxReward(SuccessCallback resultCallback, ErrorCallback errorCallback) override;

  // Matches, which the facade scores itself
  void MatchFinished(const MatchFinishRequest& matchStats, ResultCallback<MatchFinishResult> resultCallback,
                     ErrorCallback errorCallback) override;

  // Missions
  void InitMissions(const MissionsResult& missions, bool firstTime) override;
  std::shared_ptr<MissionsResult> GetMissions() const override;
  void ResetMissions(TimeScope type) override;
  void GetMissionsFromServer(ResultCallback<std::shared_ptr<MissionsResult>> resultCallback,
                             ErrorCallback errorCallback) override;
  void ClaimMissionReward(int missionId, ResultCallback<bool> resultCallback, ErrorCallback errorCallback) override;
  void OpenMissionsLootBox(TimeScope scope, LootBoxCallback resultCallback, ErrorCallback errorCallback) override;

  // Special gifts
  std::vector<SpecialGift> GetAvailableSpecialGifts() const override;
  void ClaimSpecialGift(std::string_view id, SuccessCallback successCallback, ErrorCallback errorCallback) override;

  // Gift delivery
  void OpenGiftDelivery(ResultCallback<Reward> resultCallback, ErrorCallback errorCallback) override;
  void GrantGiftDelivery(SuccessCallback successCallback, ErrorCallback errorCallback) override;

  // Mystery box
  void OpenMysteryBox(ResultCallback<Reward> resultCallback, ErrorCallback errorCallback) override;
  void GrantMysteryBox(SuccessCallback successCallback, ErrorCallback errorCallback) override;

  /// Asks the game server whether this device's clock is right.
  void CheckTime(ResultCallback<bool> resultCallback, ErrorCallback errorCallback);

  /// Asks the game server where this device is.
  void GetIPLocation(ResultCallback<IPLocationResult> resultCallback, ErrorCallback errorCallback);

 private:
  /// These throw until the data start-up has filled what they give.
  const CatalogItems& Catalog() const;
  PlayStatistics& Statistics() const;
  MissionsResult& Missions() const;

  std::shared_ptr<CatalogItemWrapper> Linked(std::shared_ptr<CatalogItemWrapper> item) const;
  bool IsHullGranted(std::string_view grantId) const;
  std::vector<StoreItem> OnOffer(std::vector<StoreItem> offers) const;

  void SetLootBoxGranted(TimeScope scope, bool isGranted);

  /// `scope` names the missions that earned the box, if any did.
  void GrantLootBox(std::optional<TimeScope> scope, LootBoxCallback resultCallback);

  std::optional<CatalogItems> catalogItems;
  ItemInstances inventory;
  /// The player's balances, which only this holds: the player data shows and saves a copy that
  /// `GameServiceController::UpdateUserCurrencies` refreshes after every change. Seeded from that copy at start-up.
  CurrencyAmounts virtualCurrency;
  std::vector<StoreItem> RMStoreItems;
  std::vector<StoreItem> HCStoreItems;

  std::shared_ptr<PlayStatistics> statistics;
  std::shared_ptr<PlayerProfileModel> playerProfile;
  std::shared_ptr<UserAccountInfo> accountInfo;
  OrderedMap<std::string, UserDataRecord> userData;
  OrderedMap<std::string, UserDataRecord> userReadOnlyData;

  std::optional<std::vector<PlayerLevel>> allPlayerLevels;
  std::optional<std::vector<GeneralItemDetails>> dropTableDetails;
  std::optional<std::vector<GeneralItemDetails>> currencyDetails;
  std::vector<SpecialGift> allSpecialGifts;

  /// The active missions, with the pool that they are drawn from.
  std::shared_ptr<MissionsResult> missionsTrimmed;

  /// Whether this run has read the daily-reward calendar.
  bool calendarRead = false;

  std::optional<Reward> giftDeliveryReward;
  std::optional<Reward> mysteryBoxReward;
};

}  // namespace driftshot
