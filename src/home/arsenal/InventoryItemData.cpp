/*
 * Turns catalog items into the records that the grids and the info bar show, and finds the sprites
 * that go with them. A record copies what it needs when Of builds it, and later tells its
 * listeners when its selection changes.
 */
#include "home/arsenal/InventoryItemData.hpp"

#include <utility>

#include "core/tools/GameTools.hpp"
#include "data/catalog/CatalogItemWrapper.hpp"
#include "data/player/PlayerDataSO.hpp"

namespace driftshot {

InventoryItemData InventoryItemData::Of(const CatalogItemWrapper& item, driftshot::ItemType type) {
  InventoryItemData data{.ItemType = type,
                         .ItemID = item.ItemId,
                         .NameID = item.DisplayName,
                         .ItemIcon = item.Icon,
                         .LevelRequirement = item.LevelRequirement,
                         .ItemIsUnlocked = item.IsUnlocked,
                         .isOwned = item.InventoryItem != nullptr,
                         .ItemAmount = item.RemainingUses().value_or(0)};
  if (!item.VirtualCurrencyPrices.empty()) {
    // Only the first listed price is taken. An item without prices keeps a price of 0 and an empty
    // currency string.
    const auto& [currency, price] = *item.VirtualCurrencyPrices.begin();
    data.Price = price;
    data.CurrencyTypeString = currency;
    data.CurrencyType = PlayerDataSO::ReturnCurrencyType(currency);
  }
  return data;
}

Sprite InventoryItemData::Icon() const {
  const bool isPortrait = ItemType == driftshot::ItemType::Skin && ItemIcon.find("Character") != std::string::npos;
  return isPortrait ? GameTools::GetCharSkinSpriteFromPath(ItemIcon) : GameTools::LoadSpriteResources(ItemIcon);
}

void InventoryItemData::SetSelected(bool selected) {
  // The new value is stored before the event, so a listener that asks Selected() gets it. Setting
  // the same value again raises nothing.
  if (std::exchange(_selected, selected) != selected) SelectedChanged.Invoke(selected);
}

Sprite BallOf(WeaponType type) {
  switch (type) {
    case WeaponType::TENNIS: return "SpriteBase/Items/Tennis Ball";
    case WeaponType::ACID: return "SpriteBase/Items/Acid Ball";
    case WeaponType::FIRE: return "SpriteBase/Items/Fire Ball";
    case WeaponType::CANNON: return "SpriteBase/Items/Cannon Ball";
    default: return {};
  }
}

}  // namespace driftshot
