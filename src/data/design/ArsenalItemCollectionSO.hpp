#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalog/ItemKinds.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

struct ArsenalItemSO {
  Sprite ArsenalItemTypeIcon;
  std::string Description;
  std::string NameID;
  int Price = 0;
};

/// Pictures and prices of arsenal items, apart from the catalog.
struct ArsenalItemCollectionSO {
  /// The weapon, booster or skin of that name, or null.
  const ArsenalItemSO* ReturnArsenalItemSO(ItemType type, std::string_view nameID) const;

  std::vector<ArsenalItemSO> ArsenalBoosterCollection;
  std::vector<ArsenalItemSO> ArsenalWeaponCollection;
  std::vector<ArsenalItemSO> ArsenalSkinCollection;
};

}  // namespace driftshot
