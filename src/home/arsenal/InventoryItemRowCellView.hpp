#pragma once

#include "engine/base/Color.hpp"
#include "engine/ui/Pointer.hpp"
#include "home/arsenal/InventoryItemData.hpp"

namespace driftshot {

class Button;
class EquipedUiItem;
class HighlightItem;
class Image;
class InventoryItemRowCellView;
class Label;
struct CellLook;

using InventorySelectedDelegate = std::function<void(Ref<InventoryItemRowCellView>)>;

/// One item's cell. A tap runs its action, a sideways drag lifts a copy of its icon, and any other drag is passed on to
/// the list. Without a record it does nothing, and the main panel fills its widgets by hand.
class InventoryItemRowCellView : public Component, public DragHandler {
 public:
  struct IconMaterial {
    bool greyscale = false;
    Color tint = kWhite;
  };

  /// Without a record the cell is left empty.
  void SetData(int dataIndex, std::shared_ptr<InventoryItemData> data, InventorySelectedDelegate onSelected,
               CellAction action);
  void OnSelected();
  /// No grid shows which record is selected.
  void SelectedChanged(bool) {}

  void OnGrab(const PointerEvent& pointer) override;
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  /// Takes the highlight off the slot that a drag last found.
  void ResetEquipedSlot();

  static bool IsArsenal(ItemType type);

  // Set by the template
  Ref<SceneObject> container;
  Ref<Image> ItemIcon;
  Ref<Image> ItemPriceIcon;
  Ref<Image> WeaponTypeIcon;
  Ref<Image> BackGroundImage;
  Ref<SceneObject> LockedItemIcon;
  Ref<SceneObject> EmptyIcon;
  Ref<Label> ItemAmountText;
  Ref<Label> ItemNameText;
  /// Its parent is the price area.
  Ref<Label> ItemPriceText;
  Ref<Button> ItemSelectButton;
  Color GeneralColor = kWhite;
  IconMaterial LockedMat;
  /// May be left out.
  Ref<HighlightItem> m_HighlightItem;

  /// The least sideways movement, in pixels, that lifts the item.
  float Thres = 2.f;
  int DataIndex = 0;

 private:
  // InventoryItemRowCellView.cpp
  void Show(const CellLook& look);
  void WriteFoot(const CellLook& look);
  void OnTapped();
  void ClearBadge();

  // InventoryCellDragging.cpp
  void OnDisable() override { EndLift(); }
  void HandOver(DragStep step, const PointerEvent& pointer) const;
  void BeginDrag();
  void LiftForArsenal();
  void LiftForRaft();
  void Drag(const PointerEvent& pointer);
  void SearchForEquipSlot(Vec2 point);
  void DropOnSlot();
  void EndLift();

  std::shared_ptr<InventoryItemData> m_Data;
  CellAction m_ActionCall;
  InventorySelectedDelegate selected;
  ItemType m_CurrentItemType{};

  bool m_ItemDraging = false;
  Ref<SceneObject> m_DraggingImg;
  /// It stays recorded, and lit, after a drop.
  Ref<EquipedUiItem> m_EquipSlot;
  /// The drag that is under way is over that slot.
  bool m_FoundEquipSlot = false;
};

}  // namespace driftshot
