/*
 * Builds instances from catalog items and looks them up by item id in a linear scan.
 */
#include "data/catalog/ItemInstance.hpp"

#include <algorithm>

#include "data/catalog/LocalCatalogItem.hpp"

namespace driftshot {

// Copies the id, class and name, so the instance does not depend on the catalog item's lifetime.
ItemInstance::ItemInstance(const LocalCatalogItem& CatalogItem, std::optional<int> remainingUses)
    : RemainingUses(remainingUses),
      m_ItemId(CatalogItem.ItemId),
      m_ItemClass(CatalogItem.ItemClass),
      m_DisplayName(CatalogItem.DisplayName) {}

std::shared_ptr<ItemInstance> FindInstance(const ItemInstances& instances, std::string_view itemId) {
  const auto found = std::ranges::find(instances, itemId, &ItemInstance::ItemId);
  return found == instances.end() ? nullptr : *found;
}

}  // namespace driftshot
