/*
 * Pure decisions about a single inventory record: which text stands under its icon, whether it can
 * be pulled out of the list, and whether the first movement of a drag is such a pull or a scroll.
 */
#include "home/arsenal/InventoryRules.hpp"

#include <cmath>

namespace driftshot {
namespace {

/// No flick along a list is quite straight. One that climbs more steeply than this is meant to scroll.
constexpr float kSteepestLift = 2.f;

}  // namespace

CellLook CellLookOf(const InventoryItemData& item, int equipped, int playerLevel) {
  using enum CellLook::Foot;
  const CellLook forSale{Price, item.Price};
  const CellLook forSaleUnlessFree = item.Price == 0 ? CellLook{} : forSale;
  const CellLook locked{Level, item.LevelRequirement};
  const CellLook owned{Owned};

  switch (item.ItemType) {
    case ItemType::Weapon:
    case ItemType::Booster:
      // With 3 copies and 1 equipped the cell reads 2. When every copy is equipped it still shows
      // a count, 0, and not the price.
      if (item.ItemAmount > 0) return {Count, item.ItemAmount - equipped};
      if (item.ItemIsUnlocked) return forSale;
      return playerLevel >= item.LevelRequirement ? CellLook{TechTree} : locked;
    case ItemType::Skin:
      if (item.ItemAmount > 0) return {Count, item.ItemAmount - equipped};
      return item.ItemIsUnlocked ? forSale : locked;
    case ItemType::RaftPiece: return item.ItemAmount > 0 ? CellLook{Count, item.ItemAmount} : forSaleUnlessFree;
    // The lock is tested before ownership, so a hull that is owned but locked shows its level.
    // Stickers have no such test.
    case ItemType::RaftHull: return !item.ItemIsUnlocked ? locked : item.isOwned ? owned : forSaleUnlessFree;
    case ItemType::Stickers: return item.isOwned ? owned : forSale;
    case ItemType::Emojies: return !item.ItemIsUnlocked ? locked : item.isOwned ? owned : forSale;
  }
  return {};
}

bool CanBeLifted(const InventoryItemData& item) {
  switch (item.ItemType) {
    case ItemType::RaftPiece: return true;
    case ItemType::Stickers: return item.isOwned || item.Price == 0;
    case ItemType::RaftHull:
    case ItemType::Emojies: return item.isOwned && item.ItemIsUnlocked;
    default: return item.ItemAmount > 0;
  }
}

bool IsSideways(Vec2 firstStep, float threshold) {
  const float across = std::abs(firstStep.x);
  // For a threshold of 10, a step of (10, 20) leads out of the list, while (10, 21) is too steep
  // and (9, 0) too short.
  return across >= threshold && std::abs(firstStep.y) <= kSteepestLift * across;
}

}  // namespace driftshot
