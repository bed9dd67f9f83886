#pragma once

#include "engine/base/Math.hpp"
#include "home/arsenal/InventoryItemData.hpp"

// What a cell of a grid shows for a record, and when it lets go of it.
namespace driftshot {

struct CellLook {
  /// What is written under the icon.
  enum class Foot { Blank, Price, Count, Owned, Level, TechTree };

  bool IsLocked() const { return foot == Foot::Level || foot == Foot::TechTree; }
  bool operator==(const CellLook&) const = default;

  Foot foot = Foot::Blank;
  /// The price, the count or the level.
  int number = 0;
};

/// Weapons and skins count only their spare copies, without the `equipped` ones.
CellLook CellLookOf(const InventoryItemData& item, int equipped, int playerLevel);

/// Raft pieces can be tried out before they are paid for; anything else must be the player's.
bool CanBeLifted(const InventoryItemData& item);

/// Whether a drag that starts with this movement leads out of a list and not along it.
bool IsSideways(Vec2 firstStep, float threshold);

}  // namespace driftshot
