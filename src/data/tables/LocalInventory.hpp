#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog/ItemInstance.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// One owned item, as it is stored.
struct LocalInventorySaveData {
  std::string ItemId;
  std::optional<int> RemainingUses;
  JSON_FIELDS(ItemId, RemainingUses)
};

/// Loads and saves what the player owns. The list itself belongs to the game services.
class LocalInventory {
 public:
  /// Loads the inventory. The catalog's items must outlive this object.
  explicit LocalInventory(const std::vector<LocalCatalogItem>& LocalCatalogItems);

  ItemInstances& Inventory() const;

  /// Replaces the list with the stored one, less any entry that cannot be read or that the catalog no longer has.
  void LoadInventory();
  /// Whether the last load had to leave something out or put it right.
  bool WasDamaged() const { return m_WasDamaged; }
  void SaveInventory() const;

  /// A new instance with no uses, in no list. Throws `std::out_of_range` for an unknown id.
  std::shared_ptr<ItemInstance> ReturnItemInstanceFromId(std::string_view id) const;

 private:
  const LocalCatalogItem* FindItem(std::string_view id) const;

  const std::vector<LocalCatalogItem>& m_CatalogItems;
  bool m_WasDamaged = false;
};

}  // namespace driftshot
