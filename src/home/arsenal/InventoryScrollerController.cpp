/*
 * Gathers the items of one kind from the game services, turns them into records and feeds these to
 * a recycled list. InitialiseScroller stores the kind, the weapon family and the tap callback, and
 * LoadData then replaces the records and reloads the list. The list asks back through
 * GetNumberOfCells and GetCellView, where each row receives its slice of the records. The list
 * counts in rows but the records count in cells, and numberOfCellsPerRow converts between the two.
 * Selection lives in the records, so CellViewSelected changes them and leaves the cells alone.
 */
#include "home/arsenal/InventoryScrollerController.hpp"

#include <algorithm>

#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"

namespace driftshot {
namespace {

using Item = CatalogItemWrapper;

constexpr auto kAnyItem = [](const Item&) { return true; };

// An item without a number of remaining uses counts as having no copies, and so as not owned.
int Copies(const Item& item) { return item.RemainingUses().value_or(0); }
bool IsOwned(const Item& item) { return Copies(item) > 0; }
bool IsHeld(const Item& item) { return item.InventoryItem != nullptr; }
bool IsWithinLevel(const Item& item) { return Locate::Player().PlayerLvl() >= item.LevelRequirement; }
bool IsIn(std::span<const std::string> slots, const Item& item) { return std::ranges::count(slots, item.ItemId) > 0; }

/// It stands in none of the crew's slots, or there are copies to spare.
bool IsOnOffer(std::span<const std::string> slots, const Item& item) {
  // An item in a slot with 2 copies, both equipped, is left out. With a third copy it stays in the
  // list.
  return !IsIn(slots, item) || Copies(item) > HomeScreenMenu::Current().ReturnLocalEquipedItemAmount(item.ItemId);
}

/// The records of the items that are `kept`, with those that come `first` at the top.
template <class Kind>
InventoryRecords Shelve(ItemType type, ItemList<Kind> items, auto first, auto kept) {
  // The partition is stable, so both the leading items and the rest keep the order in which the
  // services listed them.
  std::ranges::stable_partition(items, [&](const auto& item) { return first(*item); });
  InventoryRecords records;
  for (const auto& item : items) {
    if (!kept(*item)) continue;
    records.push_back(std::make_shared<InventoryItemData>(InventoryItemData::Of(*item, type)));
    // The player's level can take an unlock away here but never grant one: a record that comes
    // locked stays locked at any level.
    records.back()->ItemIsUnlocked &= IsWithinLevel(*item);
  }
  return records;
}

InventoryRecords RecordsOf(ItemType type, WeaponType family) {
  const GameServiceController& services = Locate::Services();
  const UserData& player = Locate::Player().UserVars;
  // Read anew at each load. The builder must therefore set its material before it fills the list,
  // or the pieces and hulls of the previous one appear.
  const RaftPieceMaterial material = HomeScreenMenu::Current().GetHomeScreenRaftBuildComponent().m_CurrentRaftMaterial;

  switch (type) {
    case ItemType::Weapon:
      return Shelve(type, services.GetWeaponSkins(), IsOwned, [&](const Item& weapon) {
        const bool fits = family == WeaponType::None || family == services.ReturnWeaponType(weapon.ItemId);
        return fits && IsOnOffer(player.EquipedWeapons, weapon);
      });
    case ItemType::Booster:
      return Shelve(type, services.GetUserBoosterList(), IsOwned,
                    [&](const Item& booster) { return !IsIn(player.EquipedBoosters, booster); });
    case ItemType::Skin:
      return Shelve(type, services.GetCharacterSkins(), IsOwned, [&](const CharacterSkin& skin) {
        // ShowInArsenal hides a skin only until the player owns a copy.
        return IsOnOffer(player.EquipedCharSkins, skin) && (skin.ShowInArsenal || IsOwned(skin));
      });
    case ItemType::RaftPiece: return Shelve(type, services.GetRaftPieces(material), kAnyItem, kAnyItem);
    case ItemType::RaftHull: return Shelve(type, services.GetRaftHulls(material), kAnyItem, kAnyItem);
    case ItemType::Stickers:
      return Shelve(type, services.GetRaftStickers(), IsHeld,
                    [](const RaftSticker& sticker) { return sticker.ShowInArsenal || IsHeld(sticker); });
    case ItemType::Emojies:
      return Shelve(type, services.GetAllEmojiList(), IsWithinLevel,
                    [&](const Item& emoji) { return !IsIn(player.EquipedCharEmojies, emoji); });
  }
  return {};
}

}  // namespace

void InventoryCellViewLayoutUiItem::SetData(const InventoryRecords& records, int startingIndex,
                                            const InventorySelectedDelegate& selected, const CellAction& action) {
  int index = startingIndex;
  for (const Ref<InventoryItemRowCellView>& cell : rowCellViews) {
    // The last row may be short. With 5 records and 2 cells per row, the third row starts at 4,
    // and its second cell gets index 5 with a null record.
    cell->SetData(index, index < std::ssize(records) ? records[index] : nullptr, selected, action);
    ++index;
  }
}

void InventoryCellViewLayoutUiItem::SelectItemAt(int index) const {
  // Reduces an index in the whole grid to a column: with 2 cells per row, index 5 is the second
  // cell. The caller has to pick the right row.
  rowCellViews.at(index % std::ssize(rowCellViews))->OnSelected();
}

void InventoryScrollerController::InitialiseScroller(ItemType itemType, CellAction actionCall, WeaponType weaponType) {
  scroller->SetSource(this);
  m_ArsenalItemType = itemType;
  m_WeaponType = weaponType;
  m_ActionCall = std::move(actionCall);
  LoadData();
}

void InventoryScrollerController::LoadData() {
  // Records are shared, so others may hold them after _data is replaced. Dropping their listeners
  // first keeps an old record from reporting to cells that have moved on.
  for (const auto& record : _data) record->SelectedChanged = {};
  _data = RecordsOf(m_ArsenalItemType, m_WeaponType);
  ReloadScroller();
}

std::shared_ptr<InventoryItemData> InventoryScrollerController::ReturnDataFromIndex(std::string_view id) const {
  const auto found = std::ranges::find(_data, id, &InventoryItemData::ItemID);
  return found == _data.end() ? nullptr : *found;
}

void InventoryScrollerController::JumpToIndex(int index) {
  const int row = index / numberOfCellsPerRow;
  GameManager::Log("index {} lineindex :{}", index, row);
  scroller->JumpToDataIndex(row);
}

void InventoryScrollerController::CellViewSelected(Ref<InventoryItemRowCellView> cell) {
  if (!cell) return;
  // Compares positions, not ids, so at most one record ends up selected. An index outside the
  // records deselects them all.
  for (int index = 0; index < std::ssize(_data); ++index) _data[index]->SetSelected(index == cell->DataIndex);
}

int InventoryScrollerController::GetNumberOfCells(RecycledList&) {
  // Rounds up, so that a part-filled row counts: 5 records at 2 per row give 3 rows, and no
  // records give 0.
  return (static_cast<int>(_data.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

// Here dataIndex is a row. At 2 cells per row, row 2 starts with record 4 and is named "Cell 4 to
// 5".
Ref<ListCell> InventoryScrollerController::GetCellView(RecycledList& list, int dataIndex, int) {
  const auto row = list.GetCellView(RowTemplate).As<InventoryCellViewLayoutUiItem>();
  const int first = dataIndex * numberOfCellsPerRow;
  row->Object().SetName(fmt::format("Cell {} to {}", first, first + numberOfCellsPerRow - 1));
  row->SetData(_data, first, std::bind_front(&InventoryScrollerController::CellViewSelected, this), m_ActionCall);
  return row;
}

}  // namespace driftshot
