#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/catalog/CurrencyType.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "engine/base/Event.hpp"

namespace driftshot {

class Sprite;
struct CatalogItemWrapper;

/// What a cell of a grid, or the info bar, knows of an item.
struct InventoryItemData {
  using SelectedChangedDelegate = Event<bool>;

  static InventoryItemData Of(const CatalogItemWrapper& item, driftshot::ItemType type);

  Sprite Icon() const;

  bool Selected() const { return _selected; }
  /// Raises `SelectedChanged` on a change.
  void SetSelected(bool selected);

  driftshot::ItemType ItemType{};
  std::string ItemID;
  /// The name in English.
  std::string NameID;
  std::string ItemIcon;
  /// Of one copy.
  int Price = 0;
  driftshot::CurrencyType CurrencyType{};
  std::string CurrencyTypeString;
  int LevelRequirement = 0;
  bool ItemIsUnlocked = false;
  /// The player holds it, even if without any copies to count.
  bool isOwned = false;
  int ItemAmount = 0;

  bool _selected = false;
  SelectedChangedDelegate SelectedChanged;
};

/// A grid shares its records with the cells that show them, which may outlast a reload.
using InventoryRecords = std::vector<std::shared_ptr<InventoryItemData>>;

/// What a tap on a cell, or a drop out of it, does. It is given the record and its index in the grid.
using CellAction = std::function<void(const InventoryItemData&, int)>;

/// The ball that a family of weapons fires; empty for none.
Sprite BallOf(WeaponType type);

}  // namespace driftshot
