/*
 * Keeps the unlocked types in a list and tells listeners about each addition. `UnlockTechTreeType`
 * asks `IsTechTreeTypeUnlocked` first, so no type enters the list twice and a repeated unlock
 * raises nothing. The structs before the class are plain data that it does not read, so unlocking
 * compares no `ExpPrice`.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Event.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

/// Something that experience can unlock.
struct TechTreeTypeSO {
  enum class ItemType { BOOSTER, WEAPON, RAFT_PIECE };

  ItemType TechTreeItemType = ItemType::BOOSTER;
  Sprite TechTreeItemTypeIcon;
  std::string Description;
  std::string NameID;
  int ExpPrice = 0;
};

struct TechTreeCollectionSO {
  std::vector<TechTreeTypeSO> TechTreeTypeCollection;
};

/// What has been unlocked so far.
class TechTree {
 public:
  enum class TechTreeType {
    Ball,
    Rocket,
    SHIP_HULL_PLASTIC_S,
    SHIP_HULL_PLASTIC_M,
    Acidball,
    Multiball,
    SHIP_HULL_PLASTIC_L,
    Granate,
    SHIP_HULL_WOOD_S,
    SHIP_HULL_WOOD_M,
    Fireball,
    Balls_Ball,
    SHIP_HULL_WOOD_L,
    Lure,
    SHIP_HULL_METAL_S,
    SHIP_HULL_METAL_M,
    Conanball,
    Glove,
    SHIP_HULL_METAL_L,
    Dynamite,
    Sledgehammer,
    // Comes after the last type, so its value is the number of types, 21. A new type has to go
    // before it.
    COUNT
  };

  struct OnTechTreeTypeUnlockedEventArgs {
    TechTreeType techTreeType;
  };

  /// Raises the event, unless the type was unlocked before.
  void UnlockTechTreeType(TechTreeType techTreeType) {
    if (IsTechTreeTypeUnlocked(techTreeType)) return;
    m_UnlockedTechTreeTypeList.push_back(techTreeType);
    // The type is already in the list here, so a listener that asks about it gets true.
    OnTechTreeTypeUnlocked.Invoke(*this, {techTreeType});
  }

  bool IsTechTreeTypeUnlocked(TechTreeType techTreeType) const {
    return std::ranges::count(m_UnlockedTechTreeTypeList, techTreeType) > 0;
  }

  Event<const TechTree&, OnTechTreeTypeUnlockedEventArgs> OnTechTreeTypeUnlocked;

 private:
  std::vector<TechTreeType> m_UnlockedTechTreeTypeList;
};

}  // namespace driftshot
