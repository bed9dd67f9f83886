#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

/// What a draw from a `LootboxScriptable` gave. All empty if it gave nothing.
struct LootData {
  std::string Id;
  std::string BoosterItemID;
  int Amount = 0;
};

/// A loot table whose weights are percentages: whatever they leave of 100 is the chance of nothing.
struct LootboxScriptable {
  struct DropableItem {
    std::string ItemName;
    Sprite itemIcon;
    float DropWeight = 0.f;
    int DropAmount = 0;
  };

  struct DropableBoosterItem {
    std::string ItemName;
    Sprite itemIcon;
    float DropWeight = 0.f;
  };

  /// Draws an item. Entries 6 to 8 are booster boxes, which draw their booster in turn.
  LootData GetRandomLootbox() const;

  /// Draws the name of a booster.
  std::string GetRandomBoosterbox() const;

  Template LootItemTemplate;
  std::vector<DropableItem> DropableItems;
  std::vector<DropableBoosterItem> DropableBoosterItems;
};

}  // namespace driftshot
