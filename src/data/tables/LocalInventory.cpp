#include "data/tables/LocalInventory.hpp"

#include <algorithm>

#include "data/backend/GameServiceApiImpl.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {

LocalInventory::LocalInventory(const std::vector<LocalCatalogItem>& LocalCatalogItems)
    : m_CatalogItems(LocalCatalogItems) {
  LoadInventory();
}

ItemInstances& LocalInventory::Inventory() const { return GameServiceApiImpl::Instance().ReturnInventory(); }

bool LocalInventory::LoadInventory() {
  Inventory().clear();
  const auto& store = Service<KeyValueStore>();
  if (!store.HasKey(SaveKeys::kInventory)) return true;

  std::vector<LocalInventorySaveData> entries;
  try {
    const Json stored = Json::Parse(store.GetString(SaveKeys::kInventory));
    if (!stored.IsArray()) return false;
    MergeJson(stored, entries);
  } catch (const JsonError&) {
    return false;
  }

  Repairs repairs;
  for (auto& [id, uses] : entries) {
    if (uses) repairs.MendCount(id, *uses);
    if (const LocalCatalogItem* item = FindItem(id)) {
      Inventory().push_back(std::make_shared<ItemInstance>(*item, uses));
    } else {
      repairs.Note("item " + id);
    }
  }
  if (!repairs.Summary().empty()) {
    SetAsideRecord(SaveKeys::kInventory, repairs.Summary());
    SaveInventory();
  }
  return true;
}

void LocalInventory::SaveInventory() const {
  std::vector<LocalInventorySaveData> entries;
  for (const auto& item : Inventory()) entries.push_back({item->ItemId(), item->RemainingUses});
  SaveRecord(SaveKeys::kInventory, entries);
}

std::shared_ptr<ItemInstance> LocalInventory::ReturnItemInstanceFromId(std::string_view id) const {
  const LocalCatalogItem* item = FindItem(id);
  if (!item) throw NotInCatalog(id);
  return std::make_shared<ItemInstance>(*item, 0);
}

const LocalCatalogItem* LocalInventory::FindItem(std::string_view id) const {
  const auto found = std::ranges::find(m_CatalogItems, id, &LocalCatalogItem::ItemId);
  return found == m_CatalogItems.end() ? nullptr : &*found;
}

}  // namespace driftshot
