/*
 * Loads the catalog from its design table, then joins it with an inventory on request. The
 * constructor fills the plain items; the wrapped map stays empty until `Initialize` is called, and
 * is rebuilt by each call.
 */
#include "data/catalog/LocalCatalog.hpp"

#include <algorithm>
#include <iterator>

#include "data/tables/DesignTable.hpp"

namespace driftshot {
namespace {

/// Lets a designer write custom data as a plain object, which reads far better than JSON quoted inside JSON.
Json WithCustomDataAsText(Json item) {
  if (item["CustomData"].IsObject()) item.Set("CustomData", item["CustomData"].Dump());
  return item;
}

}  // namespace

std::out_of_range NotInCatalog(std::string_view itemId) {
  return std::out_of_range(std::string(itemId) + " Item NotExist in Catalog!");
}

LocalCatalog::LocalCatalog() {
  Json table = ReadDesignTable("RefactorData/Catalog");
  Json::Array items;
  std::ranges::transform(table["Catalog"].Items(), std::back_inserter(items), WithCustomDataAsText);
  // The converted list must replace the raw one before the merge, since the item's CustomData
  // field is a string.
  table.Set("Catalog", std::move(items));
  MergeJson(table, m_Data);
}

void LocalCatalog::Initialize(const ItemInstances& inventory) {
  CatalogDataWrapped.clear();
  for (const LocalCatalogItem& item : Catalog()) {
    auto wrapper = std::make_shared<CatalogItemWrapper>(item, FindInstance(inventory, item.ItemId));
    // Owning an instance is enough: an item with zero uses left still counts as unlocked.
    wrapper->IsUnlocked = wrapper->InventoryItem != nullptr;
    CatalogDataWrapped[item.ItemId] = std::move(wrapper);
  }
}

std::vector<LocalCatalogItem> LocalCatalog::GetItemsByClass(ItemClass itemClass) const {
  std::vector<LocalCatalogItem> items;
  std::ranges::copy_if(Catalog(), std::back_inserter(items),
                       [&](const LocalCatalogItem& item) { return item.ItemClass == EnumName(itemClass); });
  return items;
}

const LocalCatalogItem& LocalCatalog::GetItemByID(std::string_view ItemID) const {
  const auto found = std::ranges::find(Catalog(), ItemID, &LocalCatalogItem::ItemId);
  if (found == Catalog().end()) throw NotInCatalog(ItemID);
  // The reference points into the catalog's own list and is valid only as long as that list.
  return *found;
}

}  // namespace driftshot
