/*
 * Finds an arsenal item by exact name in the collection that belongs to its type.
 */
#include "data/design/ArsenalItemCollectionSO.hpp"

#include <algorithm>

namespace driftshot {

const ArsenalItemSO* ArsenalItemCollectionSO::ReturnArsenalItemSO(ItemType type, std::string_view nameID) const {
  const auto findIn = [nameID](const std::vector<ArsenalItemSO>& items) {
    const auto found = std::ranges::find(items, nameID, &ArsenalItemSO::NameID);
    // The pointer leads into the collection itself, so changing that vector can leave it dangling.
    return found == items.end() ? nullptr : &*found;
  };
  switch (type) {
    case ItemType::Weapon: return findIn(ArsenalWeaponCollection);
    case ItemType::Booster: return findIn(ArsenalBoosterCollection);
    case ItemType::Skin: return findIn(ArsenalSkinCollection);
    // The other types have no collection here.
    default: return nullptr;
  }
}

}  // namespace driftshot
