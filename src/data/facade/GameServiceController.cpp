// The facade's seeding, owned items, currencies, profile and gifts.
#include "data/facade/GameServiceController.hpp"

#include <fmt/core.h>

#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/backend/GameServiceApiImpl.hpp"
#include "data/facade/Callbacks.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "data/saves/SaveKeys.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {

// The members reach the backend through this one accessor, so it is the place that decides which
// implementation of `IGameServiceApi` the facade talks to.
IGameServiceApi& GameServiceController::api() { return GameServiceApiImpl::Instance(); }

void GameServiceController::InitializeCatalogItems(CatalogItems items) { api().InitCatalog(std::move(items)); }

void GameServiceController::InitializeStatistics(std::shared_ptr<PlayStatistics> statistics) {
  api().InitStatistics(std::move(statistics));
}

void GameServiceController::InitializePlayerStats(std::shared_ptr<PlayerProfileModel> profile) {
  api().InitPlayerStats(std::move(profile));
}

void GameServiceController::InitializeVirtualCurrencies(CurrencyAmounts balances) {
  api().InitVirtualCurrencies(std::move(balances));
}

void GameServiceController::InitializeAllPlayerLevels(std::vector<PlayerLevel> levels) {
  api().InitAllPlayerLevels(std::move(levels));
}

void GameServiceController::InitializeSpecialGifts(std::vector<SpecialGift> gifts) {
  api().InitSpecialGifts(std::move(gifts));
}

void GameServiceController::InitializeDropTableDetails(std::vector<GeneralItemDetails> details) {
  api().InitDropTableDetails(std::move(details));
}

void GameServiceController::InitializeCurrencyDetails(std::vector<GeneralItemDetails> details) {
  api().InitCurrencyDetails(std::move(details));
}

void GameServiceController::InitializeInventory(ItemInstances items) { api().InitInv(std::move(items)); }

// The reference is not const although the method is, so a caller can change the list through it.
ItemInstances& GameServiceController::ReturnInventory() const { return api().ReturnInventory(); }

// Sets the number of uses and does not add to it: an instance with 5 uses, added with 3, ends with
// 3. The instance is shared, so other holders of the same pointer see the new number too. The id
// has to be one that `GetFromInventory` can resolve.
void GameServiceController::AddToInventory(std::string_view id, int remainingUses) {
  auto instance = GetFromInventory(id);
  instance->RemainingUses = remainingUses;
  api().AddToInventory(std::move(instance));
}

// The lookup goes through `Locate::Data()` and not through `api()`, unlike the other inventory
// methods.
std::shared_ptr<ItemInstance> GameServiceController::GetFromInventory(std::string_view id) const {
  return Locate::Data().ReturnItemInstanceFromId(id);
}

void GameServiceController::ConsumeItem(std::string_view itemID, int amount, SuccessCallback result,
                                        ErrorCallback error) {
  GameManager::Log("Consume Booster : {}", itemID);
  api().ConsumeItem(itemID, amount, OrIgnore(result), OrIgnore(error));
}

void GameServiceController::PurchaseItem(std::string_view itemID, CurrencyType currency, int amount, int price,
                                         SuccessCallback success, ErrorCallback fail) {
  api().PurchaseItem(itemID, currency, amount, price, OrIgnore(success), OrIgnore(fail));
}

// One currency and one price are passed for the whole list, not one for each item. Success hands
// over a `PurchaseItemResult`, whereas `PurchaseItem` reports success without a value.
void GameServiceController::PurchaseItems(const std::vector<std::string>& itemID, CurrencyType currency, int price,
                                          ResultCallback<PurchaseItemResult> success, ErrorCallback fail) {
  api().PurchaseItems(itemID, currency, price, OrIgnore(success), OrIgnore(fail));
}

void GameServiceController::UnlockRaftPieces(const std::vector<std::string>& items, SuccessCallback success,
                                             ErrorCallback error) {
  api().UnlockRaftPieces(items, OrIgnore(success), OrIgnore(error));
}

// Copies the balances one way, from the backend to the player object. Whatever the player object
// held before is handed a fresh set of amounts.
void GameServiceController::UpdateUserCurrencies() { Locate::Player().SetCurrencies(api().GetUserCurrencyAmount()); }

void GameServiceController::AddToVirtualCurrency(CurrencyType currency, int amount) {
  api().AddToVirtualCurrency(currency, amount);
  // The refresh has to follow the change; done before it, the player object would be given the
  // balances from before the amount was added.
  UpdateUserCurrencies();
}

std::shared_ptr<PlayStatistics> GameServiceController::GetStatistics() const { return api().GetStatistics(); }

int GameServiceController::GetActualPlayerLevel() const { return api().GetActualPlayerLevel(); }

const PlayerLevel* GameServiceController::GetPlayerLevel() const { return api().GetPlayerLevel(); }

const std::vector<PlayerLevel>& GameServiceController::GetAllPlayerLevels() const { return api().GetAllPlayerLevels(); }

// Brings the player object in line with the backend's statistics and level, then saves. Saving
// comes last so that both new values are already set when it runs. `GetStatistics` must give an
// object here, since its score is read directly.
void GameServiceController::UpdateUserProfile() {
  Locate::Player().SetScore(GetStatistics()->TotalScore);
  Locate::Player().SetPlayerLvl(GetActualPlayerLevel(), false);
  Locate::Data().SaveUserData();
}

// The name goes to the backend alone; this method does not touch the player object, so a caller
// that shows the name from there has to see to it in its callback.
void GameServiceController::UpdateUserName(std::string_view name, SuccessCallback success, ErrorCallback error) {
  api().UpdatePlayerName(name, OrIgnore(success), OrIgnore(error));
}

void GameServiceController::UpdateUserCountry(std::string_view code, SuccessCallback success, ErrorCallback error) {
  api().ChangeUserCountry(code, OrIgnore(success), OrIgnore(error));
}

// Saves the tutorial stage locally first, then sends it to the backend, so the local save does not
// depend on how the request ends. The unnamed last parameter has no effect.
void GameServiceController::SaveTutorialStageData(SuccessCallback success, SuccessCallback fail, bool) {
  Locate::Data().SaveTutorialStageData();
  GameManager::Log("<color=orange>Sending to Server:</color>  TutorialStageVars DATA for save");
  // The lambda holds its own copy of the callback, so it does not depend on this method's
  // parameters still existing when the answer arrives.
  const auto onSaved = [success](const UpdateUserDataResult&) {
    if (success) success();
    GameManager::Log("<color=orange>Saved to Server:</color>  TutorialStageVars");
  };
  // The caller's `fail` takes no argument, so the error's details go to the log through
  // `SetUserDataFailure` and do not reach the caller.
  const auto onFailed = [fail](const GameServiceError& error) {
    if (fail) fail();
    SetUserDataFailure(error);
  };
  api().SetUserData(SaveKeys::kGuidedSteps, ToJson(Locate::Player().TutorialStageVars), onSaved, onFailed);
}

// Stores the value under the given key and changes the player's `RaftPower` when the backend
// confirms it. After a failure the player keeps the former power.
void GameServiceController::SetRaftPower(std::string_view key, int value, SuccessCallback success,
                                         SuccessCallback fail) {
  GameManager::Log("Sending DATA for save");
  const auto onSaved = [success, value](const UpdateUserDataResult&) {
    // The caller's callback runs before the assignment. If the power goes from 120 to 150, code in
    // the callback still reads 120 from the player object, and 150 is there once it has returned.
    if (success) success();
    Locate::Player().RaftPower = value;
  };
  // The wrapper drops the error, because `fail` takes none, and `OrIgnore` makes the call valid
  // when `fail` is empty. Unlike the tutorial save, nothing is logged here.
  api().SetUserData(key, value, onSaved, [fail](const GameServiceError&) { OrIgnore(fail)(); });
}

// Runs without an object, which lets the failure lambda above call it without capturing `this`.
void GameServiceController::SetUserDataFailure(const GameServiceError& error) {
  GameManager::LogError("SetUserDataFailure: {}", error.GenerateErrorReport());
}

void GameServiceController::GetDataFailure(const GameServiceError& error) {
  GameManager::LogWarning("Something went wrong with your API call.  :(");
  GameManager::LogError("Here's some debug information:");
  GameManager::LogError("{}", error.GenerateErrorReport());
}

// Opening hands a `Reward` to the callback, while the matching grant reports plain success or an
// error. The mystery box methods below are split the same way.
void GameServiceController::OpenGiftDelivery(ResultCallback<Reward> result, ErrorCallback error) {
  api().OpenGiftDelivery(OrIgnore(result), OrIgnore(error));
}

void GameServiceController::GrantGiftDelivery(SuccessCallback success, ErrorCallback error) {
  api().GrantGiftDelivery(OrIgnore(success), OrIgnore(error));
}

void GameServiceController::OpenMysteryBox(ResultCallback<Reward> result, ErrorCallback error) {
  api().OpenMysteryBox(OrIgnore(result), OrIgnore(error));
}

void GameServiceController::GrantMysteryBox(SuccessCallback success, ErrorCallback error) {
  api().GrantMysteryBox(OrIgnore(success), OrIgnore(error));
}

std::vector<SpecialGift> GameServiceController::WelcomeBackSpecialGift() const {
  return api().GetAvailableSpecialGifts();
}

// Takes the id of a single gift, so claiming several of those that `WelcomeBackSpecialGift`
// returns takes one call for each.
void GameServiceController::ClaimAvaliableSpecialGift(std::string_view id, SuccessCallback success,
                                                      ErrorCallback fail) {
  api().ClaimSpecialGift(id, OrIgnore(success), OrIgnore(fail));
}

}  // namespace driftshot
