#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalog/ItemInstance.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/catalog/LocalCatalogItem.hpp"

namespace driftshot {

/// A catalog item joined with the player's instance of it, its prices and what its custom data says.
struct CatalogItemWrapper : LocalCatalogItem {
  CatalogItemWrapper(const LocalCatalogItem& catalogItem, std::shared_ptr<ItemInstance> inventoryItem);
  virtual ~CatalogItemWrapper() = default;

  /// How many the player has; no value for an item that was never owned.
  std::optional<int> RemainingUses() const { return InventoryItem ? InventoryItem->RemainingUses : std::nullopt; }

  driftshot::ItemClassType ItemClassType() const { return CatalogItemClasses::GetClassType(ItemClass); }

  std::string Icon;
  int LevelRequirement = 0;
  std::optional<int> PriceInSC;
  std::optional<int> PriceInHC;
  std::optional<int> PriceInXP;
  bool IsUnlocked = false;
  std::string MinAppVersion;
  std::shared_ptr<ItemInstance> InventoryItem;
  JSON_FIELDS_AFTER(LocalCatalogItem, Icon, LevelRequirement, PriceInSC, PriceInHC, PriceInXP, IsUnlocked,
                    MinAppVersion)
};

/// The whole catalog by item id, in the order that it is listed.
using CatalogItems = OrderedMap<std::string, std::shared_ptr<CatalogItemWrapper>>;

/// A list of wrappers, or of one of their kinds.
template <class Kind>
using ItemList = std::vector<std::shared_ptr<Kind>>;

}  // namespace driftshot
