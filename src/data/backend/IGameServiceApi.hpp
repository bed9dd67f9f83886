/*
 * Declares the game services as one abstract class per area, which IGameServiceApi joins, so code
 * can depend on one area or on all of them. Start-up first hands over the data through the Init
 * methods; GameServiceApiImpl throws from getters such as GetStatistics until then. After that,
 * queries return their value at once, while operations take callbacks for their outcome.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog/CatalogKinds.hpp"
#include "data/catalog/CurrencyType.hpp"
#include "data/rewards/BaseReward.hpp"
#include "data/rewards/RewardRecords.hpp"

// The game services answer through callbacks, as a remote service would. Queries give their value directly.
namespace driftshot {

// Only named here, which is enough for references, pointers and callback signatures. Code that
// builds or reads one of these records must include its definition, as GameServiceApiImpl.cpp does
// for PlayStatistics.
struct DailyRewardResult;
struct GameServiceError;
struct MatchFinishRequest;
struct MatchFinishResult;
struct MissionsResult;
struct PlayerProfileModel;
struct PlayStatistics;
struct PurchaseItemResult;
struct StoreItem;
struct UpdateUserDataResult;
struct UserAccountInfo;
// Complete enough to pass by value, as a scoped enum without a stated type is based on int. The
// definition must therefore keep int as its base.
enum class TimeScope;

// Each result arrives by const reference, so a callback that needs it later must copy it. A
// LootBoxCallback thus takes (const LootBoxResult&, const RewardList&).
template <class... Results>
using ResultCallback = std::function<void(const Results&...)>;
using SuccessCallback = std::function<void()>;
using ErrorCallback = ResultCallback<GameServiceError>;
using LootBoxCallback = ResultCallback<LootBoxResult, RewardList>;

/// What to do about a missed day of the reward calendar.
enum class SolveTooLateOption { No, Reset, WithPay, WithAds };

class IGameServiceDailyReward {
 public:
  // Each area has its own virtual destructor, so an object can be destroyed properly through a
  // pointer to any one of them.
  virtual ~IGameServiceDailyReward() = default;

  virtual void GetDailyRewardInfo(ResultCallback<DailyRewardResult> resultCallback, ErrorCallback errorCallback) = 0;
  virtual void SolveDailyLate(SolveTooLateOption solveTooLateOption, ResultCallback<DailyRewardResult> resultCallback,
                              ErrorCallback errorCallback) = 0;
  virtual void GrantDailyReward(bool doubleGrant, ResultCallback<DailyRewardResult> resultCallback,
                                ErrorCallback errorCallback) = 0;
};

// The tables come by value, so a caller can move them in. The statistics and the profile come as
// shared pointers, and GameServiceApiImpl keeps those same objects: a change made by another
// holder shows up here without a new Init call.
class IGameServiceUserProfile {
 public:
  virtual ~IGameServiceUserProfile() = default;

  virtual void InitCurrencyDetails(std::vector<GeneralItemDetails> curInfo) = 0;
  virtual void InitDropTableDetails(std::vector<GeneralItemDetails> generalDetails) = 0;
  virtual void InitPlayerStats(std::shared_ptr<PlayerProfileModel> stats) = 0;
  virtual void InitStatistics(std::shared_ptr<PlayStatistics> stats) = 0;
  virtual void InitSpecialGifts(std::vector<SpecialGift> gifts) = 0;
  virtual void InitAllPlayerLevels(std::vector<PlayerLevel> allLevels) = 0;

  /// The definition of the player's level, or null if the table has none.
  virtual const PlayerLevel* GetPlayerLevel() const = 0;
  // The number from the statistics, whether or not the level table knows it. At level 7 with a
  // table that ends at 5, this gives 7 and GetPlayerLevel gives null.
  virtual int GetActualPlayerLevel() const = 0;
  virtual const std::vector<PlayerLevel>& GetAllPlayerLevels() const = 0;
  virtual std::shared_ptr<UserAccountInfo> GetUserAccountInfo() const = 0;
  virtual std::shared_ptr<PlayerProfileModel> GetPlayerProfile() const = 0;
  virtual std::shared_ptr<PlayStatistics> GetStatistics() const = 0;

  // The name is only a view: an implementation that uses it after returning must copy the text
  // first. The same holds for the other std::string_view parameters in this header.
  virtual void UpdatePlayerName(std::string_view newName, SuccessCallback successCallback,
                                ErrorCallback errorCallback) = 0;
  virtual bool PlayerNameAlreadyChanged() const = 0;
  virtual std::string GetPlayerName() const = 0;

  virtual void SetUserData(std::string_view key, Json data, ResultCallback<UpdateUserDataResult> successCallback,
                           ErrorCallback errorCallback) = 0;
  virtual void GetUserData(std::string_view key, ResultCallback<Json> resultCallback, ErrorCallback errorCallback) = 0;
  // Shares its name with the callback form above, so a class that overrides only one of them hides
  // the other. This form gives the stored text directly, and nullopt for an unknown key.
  virtual std::optional<std::string> GetUserData(std::string_view key) const = 0;

  virtual void ChangeUserCountry(std::string_view countryCode, SuccessCallback successCallback,
                                 ErrorCallback errorCallback) = 0;
  virtual void GetUserCountry(ResultCallback<std::string> resultCallback, ErrorCallback errorCallback) = 0;

  virtual const std::vector<GeneralItemDetails>& GetDropTableDetails() const = 0;
  virtual const std::vector<GeneralItemDetails>& GetCurrencyDetails() const = 0;
};

// Brings together what exists (the catalog), what the player owns (the item instances) and what
// the player can spend (the balances). Each is seeded by its own Init method.
class IGameServiceInventory {
 public:
  virtual ~IGameServiceInventory() = default;

  /// These give the catalog's own wrappers, freshly linked to what the player owns.
  virtual ItemList<CatalogItemWrapper> GetCatalogItemsByClass(ItemClassType classType) const = 0;
  virtual ItemList<CatalogItemWrapper> GetCatalogItemsByClass(std::string_view classType) const = 0;
  virtual std::shared_ptr<CatalogItemWrapper> GetCatalogItemById(std::string_view id) const = 0;
  virtual ItemList<CatalogItemWrapper> GetWeaponList() const = 0;

  /// These give new objects, marked locked or unlocked, in the order that the shops show them.
  virtual ItemList<ThrowableCatalogItem> GetBoosterList() const = 0;
  virtual ItemList<CharacterSkin> GetCharacterSkins() const = 0;
  virtual ItemList<WeaponSkin> GetWeaponSkins() const = 0;
  virtual ItemList<Emoji> GetEmojies() const = 0;
  virtual ItemList<Models::RaftPiece> GetRaftHulls() const = 0;
  virtual ItemList<Models::RaftPiece> GetRaftPieces() const = 0;
  virtual ItemList<RaftSticker> GetRaftStickers() const = 0;
  virtual bool IsRaftHullUnlocked(RaftPieceMaterial materialType, RaftSize size) const = 0;

  virtual void InitCatalog(CatalogItems items) = 0;
  virtual void InitInv(ItemInstances items) = 0;
  // GameServiceApiImpl replaces all balances here and merges nothing: SC 50 put over SC 100 and HC
  // 5 leaves only SC 50. AddToVirtualCurrency is the call for changing a running balance.
  virtual void InitVirtualCurrencies(CurrencyAmounts vCur) = 0;

  virtual void GetAllUserInventory(SuccessCallback resultCallback, ErrorCallback errorCallback) = 0;
  virtual OrderedMap<CurrencyType, int> GetUserCurrencyAmount() const = 0;
  /// Adds the instance, or its uses to the one that is already owned, and saves.
  virtual void AddToInventory(std::shared_ptr<ItemInstance> itemInstance) = 0;
  // Gives a mutable reference, so items put in through it skip the merging and saving of
  // AddToInventory.
  virtual ItemInstances& ReturnInventory() = 0;
  virtual int GetUserCurrencyAmount(CurrencyType currency) const = 0;
  virtual std::shared_ptr<ItemInstance> GetUserInventoryItem(std::string_view itemId) const = 0;

  virtual std::vector<StoreItem> GetRealMoneyStoreItems() const = 0;
  virtual std::vector<StoreItem> GetHCStoreItems() const = 0;

  /// The price is for the whole purchase. The caller checks that the player can afford it.
  virtual void PurchaseItem(std::string_view itemId, CurrencyType currency, int amount, int price,
                            SuccessCallback successCallback, ErrorCallback errorCallback) = 0;
  // One price covers the list: three ids at a price of 90 cost 90, not 270.
  virtual void PurchaseItems(const std::vector<std::string>& itemIds, CurrencyType currency, int price,
                             ResultCallback<PurchaseItemResult> successCallback, ErrorCallback errorCallback) = 0;
  // Takes no currency or price, so a payment has to be its own step, such as ConsumeCurrency.
  virtual void UnlockRaftPieces(const std::vector<std::string>& items, SuccessCallback successCallback,
                                ErrorCallback errorCallback) = 0;
  virtual void AddToVirtualCurrency(CurrencyType currencyType, int amount) = 0;
  virtual void ConsumeItem(std::string_view itemId, int count, SuccessCallback resultCallback,
                           ErrorCallback errorCallback) = 0;
  // With no error callback, a balance that is too small cannot be reported that way; compare it
  // through GetUserCurrencyAmount beforehand.
  virtual void ConsumeCurrency(CurrencyType currency, int amount, ResultCallback<int> successCallback) = 0;

  /// The reward tree of a catalog item, or none if it is no reward. Its boxes take their contents out of `grants`.
  virtual std::shared_ptr<BaseReward> ConvertCatalogItemToReward(std::string_view itemId,
                                                                 ItemInstances* grants = nullptr) const = 0;
  /// Fills each box in `reward` with one of the grants, which leaves the list.
  virtual std::shared_ptr<BaseReward> SetGrantedRewards(std::shared_ptr<BaseReward> reward,
                                                        ItemInstances* grants) const = 0;
};

// No method here names a box, so the implementer has to know which one is meant.
// DoubleLootBoxReward passes no rewards back, so a caller that shows them again must keep the list
// from OpenLootBox.
class IGameServiceLootBox {
 public:
  virtual ~IGameServiceLootBox() = default;

  virtual void IsLootBoxReady(ResultCallback<LootBoxReadyResult> resultCallback, ErrorCallback errorCallback) = 0;
  virtual void OpenLootBox(LootBoxCallback resultCallback, ErrorCallback errorCallback) = 0;
  virtual void DoubleLootBoxReward(SuccessCallback resultCallback, ErrorCallback errorCallback) = 0;
};

class IGameServiceMatchFinish {
 public:
  virtual ~IGameServiceMatchFinish() = default;

  virtual void MatchFinished(const MatchFinishRequest& matchStats, ResultCallback<MatchFinishResult> resultCallback,
                             ErrorCallback errorCallback) = 0;
};

class IGameServiceMissions {
 public:
  virtual ~IGameServiceMissions() = default;

  /// The first time, `missions.Missions` is the pool to draw from; after that, `missions` is the stored record.
  virtual void InitMissions(const MissionsResult& missions, bool firstTime) = 0;
  virtual std::shared_ptr<MissionsResult> GetMissions() const = 0;
  virtual void ResetMissions(TimeScope type) = 0;
  virtual void GetMissionsFromServer(ResultCallback<std::shared_ptr<MissionsResult>> resultCallback,
                                     ErrorCallback errorCallback) = 0;
  // The bool is part of a normal answer: a claim can come back as false without the error callback
  // being used.
  virtual void ClaimMissionReward(int missionId, ResultCallback<bool> resultCallback, ErrorCallback errorCallback) = 0;
  virtual void OpenMissionsLootBox(TimeScope scope, LootBoxCallback resultCallback, ErrorCallback errorCallback) = 0;
};

class IGameServiceSpecialGifts {
 public:
  virtual ~IGameServiceSpecialGifts() = default;

  // The list is a copy, so ask again after ClaimSpecialGift instead of reusing an old one.
  virtual std::vector<SpecialGift> GetAvailableSpecialGifts() const = 0;
  virtual void ClaimSpecialGift(std::string_view id, SuccessCallback successCallback, ErrorCallback errorCallback) = 0;
};

// OpenGiftDelivery passes the reward to its callback, but GrantGiftDelivery is not told which one
// it was. The implementer must therefore remember it between the two calls; GameServiceApiImpl has
// an optional Reward member for this.
class IGameServiceGiftDelivery {
 public:
  virtual ~IGameServiceGiftDelivery() = default;

  virtual void OpenGiftDelivery(ResultCallback<Reward> resultCallback, ErrorCallback errorCallback) = 0;
  virtual void GrantGiftDelivery(SuccessCallback successCallback, ErrorCallback errorCallback) = 0;
};

// Follows the same two steps as the gift delivery. GameServiceApiImpl has a separate member for
// this reward, so an open box and an open delivery need not overwrite each other.
class IGameServiceMysteryBox {
 public:
  virtual ~IGameServiceMysteryBox() = default;

  virtual void OpenMysteryBox(ResultCallback<Reward> resultCallback, ErrorCallback errorCallback) = 0;
  virtual void GrantMysteryBox(SuccessCallback successCallback, ErrorCallback errorCallback) = 0;
};

/// Every game service.
class IGameServiceApi : public IGameServiceDailyReward,
                        public IGameServiceUserProfile,
                        public IGameServiceInventory,
                        public IGameServiceLootBox,
                        public IGameServiceMatchFinish,
                        public IGameServiceMissions,
                        public IGameServiceSpecialGifts,
                        public IGameServiceGiftDelivery,
                        public IGameServiceMysteryBox {};

}  // namespace driftshot
