#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/RecycledList.hpp"
#include "home/arsenal/InventoryItemRowCellView.hpp"

namespace driftshot {

/// One row of a grid.
class InventoryCellViewLayoutUiItem : public ListCell {
 public:
  /// Cells past the end of the records are left empty.
  void SetData(const InventoryRecords& records, int startingIndex, const InventorySelectedDelegate& selected,
               const CellAction& action);
  void SelectItemAt(int index) const;

  /// From left to right.
  std::vector<Ref<InventoryItemRowCellView>> rowCellViews;
};

/// Fills a scrolling grid with the items of one kind, for the arsenal or the raft builder.
class InventoryScrollerController : public Component, public ListSource {
 public:
  static constexpr float kRowHeight = 190.f;

  /// Loads the grid afresh and scrolls to its start. Weapons can be narrowed to one family.
  void InitialiseScroller(ItemType itemType, CellAction actionCall, WeaponType weaponType = WeaponType::None);
  /// Shows the loaded records again, from the start.
  void ReloadScroller() { scroller->ReloadData(); }
  const InventoryRecords& Items() const { return _data; }
  /// The loaded record of an item, or null.
  std::shared_ptr<InventoryItemData> ReturnDataFromIndex(std::string_view id) const;
  /// Jumps to the row of the record with that index.
  void JumpToIndex(int index);
  void CellViewSelected(Ref<InventoryItemRowCellView> cell);

  int GetNumberOfCells(RecycledList& list) override;
  float GetCellViewSize(RecycledList&, int) override { return kRowHeight; }
  Ref<ListCell> GetCellView(RecycledList& list, int dataIndex, int cellIndex) override;

  // Set by the scene
  Ref<RecycledList> scroller;
  Template RowTemplate;
  int numberOfCellsPerRow = 2;

 private:
  void LoadData();

  InventoryRecords _data;
  ItemType m_ArsenalItemType{};
  WeaponType m_WeaponType = WeaponType::None;
  CellAction m_ActionCall;
};

}  // namespace driftshot
