#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/backend/IGameServiceApi.hpp"
#include "data/facade/ServiceRecords.hpp"
#include "data/player/PlayStatistics.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

struct MissionData;

/// The one door to the game services, reached through the game manager's `GameServiceClr`. It forwards to the backend
/// and adds the local work: refreshing the player's data, counting mission progress, and saving.
///
/// Queries answer directly. Everything else takes a result callback and an error callback, either of which may be
/// empty; the local backend has called back by the time that the operation returns.
class GameServiceController : public Component {
 public:
  using RaftParts = ItemList<Models::RaftPiece>;

  static IGameServiceApi& api();

  // Seeding, for the data start-up
  void InitializeCatalogItems(CatalogItems items);
  void InitializeStatistics(std::shared_ptr<PlayStatistics> statistics);
  void InitializePlayerStats(std::shared_ptr<PlayerProfileModel> profile);
  void InitializeVirtualCurrencies(CurrencyAmounts balances);
  void InitializeAllPlayerLevels(std::vector<PlayerLevel> levels);
  void InitializeSpecialGifts(std::vector<SpecialGift> gifts);
  void InitializeDropTableDetails(std::vector<GeneralItemDetails> details);
  void InitializeCurrencyDetails(std::vector<GeneralItemDetails> details);
  void InitializeInventory(ItemInstances items);

  // Catalog
  ItemList<WeaponSkin> GetWeaponSkins() const;
  /// An unknown id gives the first weapon skin.
  std::shared_ptr<WeaponSkin> GetWeaponSkingWithID(std::string_view id) const;
  /// The family that an item's id names, in any letter case.
  static WeaponType ReturnWeaponType(std::string_view id);
  ItemList<ThrowableCatalogItem> GetUserBoosterList() const;
  ItemList<CharacterSkin> GetCharacterSkins() const;
  /// An unknown id gives the icon of the hero's first skin.
  std::string GetCharacterSkinIcon(std::string_view skinID) const;
  /// The build of a skin's body; empty for an unknown id.
  std::string GetUserSkinType(std::string_view skinID) const;
  ItemList<Emoji> GetAllEmojiList() const;
  /// The unlocked emojis.
  ItemList<Emoji> GetUserEmojiList() const;
  std::shared_ptr<Emoji> GetUserEquipedEmoji(std::string_view id) const;
  RaftParts GetRaftPieces() const;
  RaftParts GetRaftPieces(RaftPieceMaterial material) const;
  /// The pieces that the player owns.
  RaftParts GetMyRaftPieces(RaftPieceMaterial material) const;
  RaftParts GetRaftHulls() const;
  RaftParts GetRaftHulls(RaftPieceMaterial material) const;
  /// Whether the player's level allows a hull to be bought.
  bool IsHullUnlock(RaftPieceMaterial material, RaftSize size) const;
  ItemList<RaftSticker> GetRaftStickers() const;

  // Owned items and currencies; every change is saved
  ItemInstances& ReturnInventory() const;
  void AddToInventory(std::string_view id, int remainingUses);
  /// Despite its name, a new instance that the player does not own.
  std::shared_ptr<ItemInstance> GetFromInventory(std::string_view id) const;
  void ConsumeItem(std::string_view itemID, int amount, SuccessCallback result = {}, ErrorCallback error = {});
  /// The price is for the whole purchase. Ask `PlayerDataSO::CanBuyInventoryItem` first: nothing here does.
  void PurchaseItem(std::string_view itemID, CurrencyType currency, int amount, int price, SuccessCallback success = {},
                    ErrorCallback fail = {});
  void PurchaseItems(const std::vector<std::string>& itemID, CurrencyType currency, int price,
                     ResultCallback<PurchaseItemResult> success = {}, ErrorCallback fail = {});
  void UnlockRaftPieces(const std::vector<std::string>& items, SuccessCallback success = {}, ErrorCallback error = {});
  /// Copies the backend's balances into the player's data.
  void UpdateUserCurrencies();
  /// A negative amount is taken away.
  void AddToVirtualCurrency(CurrencyType currency, int amount);

  // Statistics, levels and profile
  /// The live record, which each finished match replaces.
  std::shared_ptr<PlayStatistics> GetStatistics() const;
  std::shared_ptr<PlayStatistics> GetPlayStatistics() const { return GetStatistics(); }
  int GetActualPlayerLevel() const;
  const PlayerLevel* GetPlayerLevel() const;
  const std::vector<PlayerLevel>& GetAllPlayerLevels() const;
  /// Copies the score and the level into the player's data, and saves the user record.
  void UpdateUserProfile();
  void UpdateUserName(std::string_view name, SuccessCallback success = {}, ErrorCallback error = {});
  void UpdateUserCountry(std::string_view code, SuccessCallback success = {}, ErrorCallback error = {});
  /// Stores the guided steps on the device, and offers them to the backend, which alone would call back.
  void SaveTutorialStageData(SuccessCallback success = {}, SuccessCallback fail = {}, bool setData = false);
  void SetRaftPower(std::string_view key, int value, SuccessCallback success = {}, SuccessCallback fail = {});
  static void SetUserDataFailure(const GameServiceError& error);
  static void GetDataFailure(const GameServiceError& error);
  /// The game shows no window for a service's error: each caller tells the player in its own way.
  static void ShowMessageUI(const GameServiceError&) {}

  // Gifts
  void OpenGiftDelivery(ResultCallback<Reward> result, ErrorCallback error = {});
  void GrantGiftDelivery(SuccessCallback success = {}, ErrorCallback error = {});
  void OpenMysteryBox(ResultCallback<Reward> result, ErrorCallback error = {});
  void GrantMysteryBox(SuccessCallback success = {}, ErrorCallback error = {});
  std::vector<SpecialGift> WelcomeBackSpecialGift() const;
  void ClaimAvaliableSpecialGift(std::string_view id, SuccessCallback success = {}, ErrorCallback fail = {});

  // Missions
  /// Takes up the stored missions, or draws the first ones.
  void InitializeMissionsData(const std::vector<MissionData>& definitions);
  void InitializeMissions(const std::vector<MissionData>& definitions);
  void InitializeMissions(const MissionsResult& record);
  /// Renews each period that has run out since the record was last loaded, and restarts the countdowns.
  void CheckTimePassed(const MissionsResult& record);
  void ResetMission(TimeScope scope);
  void GetMissionsFromServer(ResultCallback<std::shared_ptr<MissionsResult>> result, ErrorCallback error = {});
  /// Hands the backend's missions to the missions manager, which saves them.
  void UpdateMissions(SuccessCallback resultCall = {});
  void OnGetMissionsSuccess(std::shared_ptr<MissionsResult> record);
  /// Adds to the progress of every active mission of a type, and saves.
  void UpdateMission(std::string_view type, int achieved);
  void ClaimMissionReward(int id, ResultCallback<bool> result = {}, ErrorCallback error = {});
  void OpenMissionsLootBox(TimeScope scope, LootBoxCallback result = {}, ErrorCallback error = {});

  // Daily rewards and loot boxes
  void UpdateDailyRewards(SuccessCallback onComplete = {});
  void OnGetDailyRewardSuccess(const DailyRewardResult& result);
  static void OnGetDailyRewardFailure(const GameServiceError& error);
  void UnlockDailyReward(bool doubleReward, ResultCallback<DailyRewardResult> result = {}, ErrorCallback error = {});
  void SolveDailyLate(SolveTooLateOption option, ResultCallback<DailyRewardResult> result = {},
                      ErrorCallback error = {});
  void IsLootBoxReady(ResultCallback<LootBoxReadyResult> result, ErrorCallback error = {});
  void OpenLootBox(LootBoxCallback result = {}, ErrorCallback error = {});
  void DoubleLootBoxReward(SuccessCallback result = {}, ErrorCallback error = {});

  // The end of a match
  /// Turns a match into score, level, coins and mission progress, and saves them all.
  void MatchFinished(const MatchFinishRequest& matchData, ResultCallback<MatchFinishResult> result = {},
                     ErrorCallback error = {});
  /// The highest level that a total score reaches; the current one if it reaches none.
  PlayerLevel ReturnPlayerLevelScore(int score) const;
  void PrepareMissions(const MatchFinishRequest& matchData);
  void MatchFinishedCallSuccess(const MatchFinishResult& result);
};

}  // namespace driftshot
