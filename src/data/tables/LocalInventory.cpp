/*
 * Moves the player's items between the key-value store and the list that the game services hold.
 * Loading matches each stored entry with the catalog, mends or drops what does not fit, and writes
 * the list back if anything had to be changed. As the list is shared and not a member,
 * constructing a second LocalInventory reloads the same one.
 */
#include "data/tables/LocalInventory.hpp"

#include <algorithm>

#include "data/backend/GameServiceApiImpl.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

/// The entries of a stored list, as far as they can be read.
std::vector<LocalInventorySaveData> ReadEntries(std::string_view text, Repairs& repairs) {
  Json stored;
  try {
    stored = Json::Parse(text);
  } catch (const JsonError&) {
    // Told below, like any other text that is no list.
  }
  // Both unparsable text and valid JSON of another kind, such as an object, end here: one repair
  // is noted and the list comes back empty.
  if (!stored.IsArray()) {
    repairs.Note("list of items");
    return {};
  }

  std::vector<LocalInventorySaveData> entries;
  for (const Json& item : stored.Items()) {
    if (!item.IsObject()) {
      repairs.Note("entry");
      continue;
    }
    entries.push_back(ReadRecord<LocalInventorySaveData>(item, repairs));
  }
  return entries;
}

}  // namespace

LocalInventory::LocalInventory(const std::vector<LocalCatalogItem>& LocalCatalogItems)
    : m_CatalogItems(LocalCatalogItems) {
  LoadInventory();
}

ItemInstances& LocalInventory::Inventory() const { return GameServiceApiImpl::Instance().ReturnInventory(); }

void LocalInventory::LoadInventory() {
  // Cleared before the key is looked up, so a player with nothing stored ends with an empty list
  // and not with the previous one.
  Inventory().clear();
  const auto& store = Service<KeyValueStore>();
  if (!store.HasKey(SaveKeys::kInventory)) return;

  Repairs repairs;
  for (auto& [id, uses] : ReadEntries(store.GetString(SaveKeys::kInventory), repairs)) {
    // A missing count is a state of its own, distinct from 0, and is passed on as it is.
    if (uses) repairs.MendCount(id, *uses);
    const LocalCatalogItem* item = FindItem(id);
    if (!item) {
      repairs.Note("item " + id);
    } else if (const auto owned = FindInstance(Inventory(), id)) {
      // An item is owned once, with all its uses; one that is listed twice is merged as if granted again.
      repairs.Note("duplicate " + id);
      // Counts of 3 and 2 are joined by AddToCount(3, 2). If the first entry has no count it stays
      // without one, and a second entry without a count adds 0.
      if (owned->RemainingUses) owned->RemainingUses = AddToCount(*owned->RemainingUses, uses.value_or(0));
    } else {
      Inventory().push_back(std::make_shared<ItemInstance>(*item, uses));
    }
  }

  m_WasDamaged = !repairs.Summary().empty();
  if (!m_WasDamaged) return;
  // Has to come before the save, which writes to the same key and would replace the damaged text.
  SetAsideRecord(SaveKeys::kInventory, repairs.Summary());
  SaveInventory();
}

void LocalInventory::SaveInventory() const {
  std::vector<LocalInventorySaveData> entries;
  for (const auto& item : Inventory()) entries.push_back({item->ItemId(), item->RemainingUses});
  SaveRecord(SaveKeys::kInventory, entries);
}

std::shared_ptr<ItemInstance> LocalInventory::ReturnItemInstanceFromId(std::string_view id) const {
  const LocalCatalogItem* item = FindItem(id);
  if (!item) throw NotInCatalog(id);
  // The count is 0 and not absent, so the new instance is a counted one.
  return std::make_shared<ItemInstance>(*item, 0);
}

// The first match wins. The pointer leads into the catalog's own vector, so it is good only until
// that vector changes.
const LocalCatalogItem* LocalInventory::FindItem(std::string_view id) const {
  const auto found = std::ranges::find(m_CatalogItems, id, &LocalCatalogItem::ItemId);
  return found == m_CatalogItems.end() ? nullptr : &*found;
}

}  // namespace driftshot
