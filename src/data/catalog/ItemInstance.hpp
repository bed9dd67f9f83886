#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driftshot {

struct LocalCatalogItem;

/// One item that the player owns or is granted. It has no id of its own: it goes by that of its catalog item.
class ItemInstance {
 public:
  ItemInstance(const LocalCatalogItem& CatalogItem, std::optional<int> remainingUses);

  const std::string& ItemId() const { return m_ItemId; }
  const std::string& ItemInstanceId() const { return m_ItemId; }
  const std::string& ItemClass() const { return m_ItemClass; }
  const std::string& DisplayName() const { return m_DisplayName; }

  std::string Annotation;
  /// How many uses a grant added.
  std::optional<int> UsesIncrementedBy;
  /// How many the player has.
  std::optional<int> RemainingUses;

 private:
  std::string m_ItemId;
  std::string m_ItemClass;
  std::string m_DisplayName;
};

/// Instances are shared: the catalog's wrappers read their counts from the inventory's own.
using ItemInstances = std::vector<std::shared_ptr<ItemInstance>>;

/// The first instance of an item in a list, or none.
std::shared_ptr<ItemInstance> FindInstance(const ItemInstances& instances, std::string_view itemId);

}  // namespace driftshot
