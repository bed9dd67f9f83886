/*
 * Holds the player's currency balances and inventory, and carries out purchases directly on them.
 * Balances are kept under the currency's name, and AddToVirtualCurrency both changes one and tells
 * the services controller. PurchaseItem is a thin layer over PurchaseItems, which checks the ids
 * and the currency, delivers the items, charges the price and then calls back. Items bought or
 * consumed pass through the data controller's UpdateInventory.
 */
#include "data/backend/GameServiceApiImpl.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/DataController.hpp"
#include "data/tables/LocalInventory.hpp"

namespace driftshot {
namespace {

// A change to a missing balance throws and creates no entry, whereas GetUserCurrencyAmount reads a
// missing balance as 0.
int& BalanceOf(CurrencyAmounts& balances, CurrencyType currency) {
  int* balance = balances.Find(EnumName(currency));
  if (!balance) throw std::out_of_range(fmt::format("The player has no balance in {}", EnumName(currency)));
  return *balance;
}

}  // namespace

// Has an entry for every currency in the enum, with 0 for those the player has no balance in.
OrderedMap<CurrencyType, int> GameServiceApiImpl::GetUserCurrencyAmount() const {
  OrderedMap<CurrencyType, int> balances;
  for (const auto& currency : kEnumTable<CurrencyType>)
    balances[currency.value] = GetUserCurrencyAmount(currency.value);
  return balances;
}

int GameServiceApiImpl::GetUserCurrencyAmount(CurrencyType currency) const {
  return virtualCurrency.ValueOr(EnumName(currency), 0);
}

// A negative amount takes money away, as PurchaseItems does with the price. The balance is written
// before the controller is told, so it can read the new value.
void GameServiceApiImpl::AddToVirtualCurrency(CurrencyType currencyType, int amount) {
  int& balance = BalanceOf(virtualCurrency, currencyType);
  balance = AddToCount(balance, amount);
  Locate::Services().UpdateUserCurrencies();
}

// This is the live list and not a copy. Changing it does not save it, as AddToInventory does after
// its own change.
ItemInstances& GameServiceApiImpl::ReturnInventory() { return inventory; }

std::shared_ptr<ItemInstance> GameServiceApiImpl::GetUserInventoryItem(std::string_view itemId) const {
  return FindInstance(inventory, itemId);
}

// An item not yet owned is stored as the very instance passed in. For a countable one already
// owned, the uses are added to the existing instance: 3 owned and 2 new make 5. One owned without
// a count stays as it is.
void GameServiceApiImpl::AddToInventory(std::shared_ptr<ItemInstance> itemInstance) {
  const auto owned = GetUserInventoryItem(itemInstance->ItemId());
  if (!owned) {
    inventory.push_back(std::move(itemInstance));
  } else if (owned->RemainingUses) {
    GameManager::Log(fmt::format("Remaining uses : {}", *owned->RemainingUses));
    *owned->RemainingUses = AddToCount(*owned->RemainingUses, itemInstance->RemainingUses.value_or(0));
    GameManager::Log(fmt::format("@@Remaining uses : {}", *owned->RemainingUses));
  }
  Locate::Data().LocalInventory().SaveInventory();
}

void GameServiceApiImpl::PurchaseItem(std::string_view itemId, CurrencyType currency, int amount, int price,
                                      SuccessCallback successCallback, ErrorCallback errorCallback) {
  // Capturing by reference is sound because PurchaseItems runs the callback before it returns.
  const auto onPurchased = [&](const PurchaseItemResult&) { RunIfSet(successCallback); };
  // Three of an item become three equal ids, while the price is charged once for the lot. A
  // negative amount is raised to 0, since it would otherwise turn into a huge vector size.
  const std::vector<std::string> copies(std::max(amount, 0), std::string(itemId));
  PurchaseItems(copies, currency, price, onPurchased, std::move(errorCallback));
}

void GameServiceApiImpl::PurchaseItems(const std::vector<std::string>& itemIds, CurrencyType currency, int price,
                                       ResultCallback<PurchaseItemResult> successCallback, ErrorCallback) {
  // Nothing is bought without a callback. PurchaseItem passes its own lambda, so its purchases go
  // ahead even when its caller gave none.
  if (!successCallback) return;
  // Whatever can throw does so before anything has changed hands.
  BalanceOf(virtualCurrency, currency);
  // The lookup's result is dropped; it is made because an unknown id throws.
  for (const std::string& id : itemIds) GetCatalogItemById(id);

  for (const std::string& id : itemIds) Locate::Data().UpdateInventory(id, 1, true);
  AddToVirtualCurrency(currency, -price);
  successCallback({});
}

void GameServiceApiImpl::ConsumeItem(std::string_view itemId, int count, SuccessCallback resultCallback,
                                     ErrorCallback) {
  // The false takes the items away, where a purchase passes true to add them.
  Locate::Data().UpdateInventory(itemId, count, false);
  RunIfSet(resultCallback);
}

// A remote service would act on these three. Here, pieces are only ever bought and the inventory is always at hand.

void GameServiceApiImpl::UnlockRaftPieces(const std::vector<std::string>&, SuccessCallback successCallback,
                                          ErrorCallback) {
  RunIfSet(successCallback);
}

void GameServiceApiImpl::ConsumeCurrency(CurrencyType, int amount, ResultCallback<int> successCallback) {
  if (successCallback) successCallback(amount);
}

void GameServiceApiImpl::GetAllUserInventory(SuccessCallback, ErrorCallback) {}

}  // namespace driftshot
