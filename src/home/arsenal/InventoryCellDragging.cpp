// A drag that begins on a cell: it scrolls the list, or carries the item to an equip slot or onto the raft.

#include <utility>

#include "core/sound/SoundManager.hpp"
#include "core/tools/GetCalc.hpp"
#include "effects/animators/TweenAnimators.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Ui.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/arsenal/EquipedUiItem.hpp"
#include "home/arsenal/InventoryItemRowCellView.hpp"
#include "home/arsenal/InventoryRules.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "home/builder/UiDrag.hpp"
#include "raft/RaftNames.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

/// In the world: a lifted item floats where the finger does not hide it.
constexpr Vec2 kAboveFinger{0.f, 1.f};
constexpr float kLiftedScale = 1.5f;
constexpr int kLiftClip = 3;

// A factor on the slot's normal scale of 1, to which ResetEquipedSlot brings it back.
constexpr float kSlotGrowth = 1.2f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;

HomeScreenMenu& Home() { return HomeScreenMenu::Current(); }
HomeScreenRaftBuildComponent& RaftBuilder() { return Home().GetHomeScreenRaftBuildComponent(); }

/// The raft floats on behind the arsenal, so a slot need not be the first thing at a point.
Ref<EquipedUiItem> SlotAt(Vec2 point) {
  for (const Ref<Collider>& collider : Physics::OverlapAll(Shape::Point(point))) {
    if (const auto slot = collider->Object().Get<EquipedUiItem>()) return slot;
  }
  return {};
}

}  // namespace

// At the press it is not yet known which way the drag will go, so the list gets this step even if
// the item is lifted later.
void InventoryItemRowCellView::OnGrab(const PointerEvent& pointer) {
  if (m_Data) HandOver(&DragHandler::OnGrab, pointer);
}

void InventoryItemRowCellView::OnBeginDrag(const PointerEvent& pointer) {
  if (!m_Data) return;
  ClearBadge();
  const InventoryItemData& item = *m_Data;
  // Comes before the choice between lifting and scrolling, so a sticker's details open for either
  // kind of drag.
  if (item.ItemType == ItemType::Stickers) {
    RaftBuilder().ViewInfoShopPanel(item.ItemID, item.ItemIcon, item.Price, item.NameID, item.ItemIsUnlocked,
                                    item.isOwned);
  }

  // The way since the press, because one frame's share of it depends on the frame rate.
  m_ItemDraging = CanBeLifted(item) && IsSideways(pointer.position - pointer.pressPosition, Thres);
  // The choice is made once, here. While m_ItemDraging stays false, the later steps go to the list
  // as well, so it sees a whole drag from begin to end.
  if (!m_ItemDraging) return HandOver(&DragHandler::OnBeginDrag, pointer);

  BeginDrag();
  SoundManager& sound = SoundManager::Instance();
  sound.PlayIndexSound(sound.UI_Sfx.GeneralUI, kLiftClip);
}

void InventoryItemRowCellView::OnDrag(const PointerEvent& pointer) {
  if (!m_Data) return;
  if (!m_ItemDraging) return HandOver(&DragHandler::OnDrag, pointer);
  // The home menu is given this picture too, so it is tested before it is moved.
  if (m_DraggingImg) Drag(pointer);
}

void InventoryItemRowCellView::OnEndDrag(const PointerEvent& pointer) {
  if (!m_Data) return;
  if (!m_ItemDraging) return HandOver(&DragHandler::OnEndDrag, pointer);

  if (IsArsenal(m_CurrentItemType)) {
    Home().ShowCrewMemberBg(false);
    // The recorded slot alone proves nothing, since it may be left from an earlier drop. The flag
    // belongs to this drag, and the slot itself is tested in case it has gone.
    if (m_FoundEquipSlot && m_EquipSlot) DropOnSlot();
  } else if (m_DraggingImg) {
    // Must come before EndLift, which destroys the picture that carries this UiDrag.
    m_DraggingImg->Get<UiDrag>()->OnMouseEndDrag();
  }
  EndLift();
}

// The step is a pointer to one of the DragHandler methods, so this one switch serves the grab,
// begin, drag and end. The kinds not named here go to the raft builder's list.
void InventoryItemRowCellView::HandOver(DragStep step, const PointerEvent& pointer) const {
  switch (m_CurrentItemType) {
    case ItemType::Weapon: return Home().SendMessageToWeaponScroller(step, pointer);
    case ItemType::Booster: return Home().SendMessageToBoosterScroller(step, pointer);
    case ItemType::Skin: return Home().SendMessageToSkinScroller(step, pointer);
    case ItemType::Emojies: return Home().SendMessageToEmojiScroller(step, pointer);
    default: return Home().SendMessageToRaftBuildScroller(step, pointer);
  }
}

void InventoryItemRowCellView::BeginDrag() {
  const bool forArsenal = IsArsenal(m_CurrentItemType);
  // The copy has the icon's own size and lets the pointer through, so it does not get in the way
  // of what lies under it.
  m_DraggingImg = Ui("DraggedItem", Centre().Size(ItemIcon->Rectangle().Size()))
                      .With<Image>({.sprite = ItemIcon->GetSprite(), .keepAspect = true, .stopsPointer = false})
                      .Spawn({forArsenal ? Home().ReturnArsenalParentObj() : Home().ReturnRaftBuildParentObj()});
  forArsenal ? LiftForArsenal() : LiftForRaft();
}

void InventoryItemRowCellView::LiftForArsenal() {
  // An icon of 100 by 100 is carried at 150 by 150.
  m_DraggingImg->SetLocalScale(kLiftedScale);
  // The home menu keeps this action and may run it later, so it holds a reference to the cell and
  // tests it instead of relying on `this`.
  Home().SetCurrentArsenalItem(m_DraggingImg, [cell = Ref(this)] {
    if (cell) cell->ResetEquipedSlot();
  });
  // Only weapons and skins go to crew members; for a booster or an emoji this turns the highlight
  // off.
  Home().ShowCrewMemberBg(m_CurrentItemType == ItemType::Weapon || m_CurrentItemType == ItemType::Skin);
}

// Turns the picture into a raft part: Dragable says what it is, and UiDrag carries it and knows
// the template and the price. The kind of item decides where the id and the template come from.
void InventoryItemRowCellView::LiftForRaft() {
  using enum Dragable::DragableType;
  const InventoryItemData& item = *m_Data;
  Home().SetCurrentRaftBuildItem(m_DraggingImg);
  Dragable& part = *m_DraggingImg->Add<Dragable>(Dragable::Settings{.itemId = item.ItemID});
  // Stays empty for a hull, which is known by its size index alone.
  Template onRaft;

  if (item.ItemType == ItemType::Stickers) {
    part.DragableTypeOf = Sticker;
    onRaft = FindRaftTemplate(std::string(kRaftStickerFolder) + item.ItemID);
    RaftBuilder().ShowStickersInfoOnly(true);
  } else if (item.ItemType == ItemType::RaftHull) {
    part.DragableTypeOf = RaftSize;
    part.id = GetCalc::GetRaftSizeIndexByItemID(item.ItemID);
    RaftBuilder().ShowRaftInfoOnly(false);
  } else {
    // Keeps what follows the last slash, so Parts/Plank gives Plank. Without a slash, rfind gives
    // npos, adding 1 wraps it to 0, and the whole string is kept.
    const std::string iconName = item.ItemIcon.substr(item.ItemIcon.rfind('/') + 1);
    part.id = GetCalc::GetRaftPieceIndexByItemID(iconName);
    part.ItemPrice = item.Price;
    onRaft = FindRaftTemplate(std::string(kRaftPieceFolder) + iconName);
    if (item.Price == 0) RaftBuilder().ShowRaftInfoOnly(false);
  }

  UiDrag& handler = *m_DraggingImg->Add<UiDrag>();
  handler.itemTemplate = onRaft;
  handler.ItemPrice = item.Price;
  // Comes last, so that the drag begins with its template and price already set.
  handler.OnMouseBeginDrag();
}

void InventoryItemRowCellView::Drag(const PointerEvent& pointer) {
  // The same raised point places the picture and looks for a slot, so what counts is the slot
  // under the picture and not under the finger. A pointer at (2, 3) searches at (2, 4).
  const Vec2 point = pointer.worldPosition + kAboveFinger;
  m_DraggingImg->SetPosition(Vec3(point, 0.f));
  if (IsArsenal(m_CurrentItemType)) return SearchForEquipSlot(point);
  m_DraggingImg->Get<UiDrag>()->OnMouseDragging();
}

void InventoryItemRowCellView::SearchForEquipSlot(Vec2 point) {
  // A quick drag skips the gap between two slots, so any change of slot lets go of the old one.
  const Ref<EquipedUiItem> slot = SlotAt(point);
  // Going from slot A straight to slot B resets A, which clears the flag, and the lines below then
  // take B. Staying on A skips the reset and returns at the next test, so the growth is not
  // started again in each step. Over empty space A is reset and nothing is taken.
  if (m_FoundEquipSlot && slot != m_EquipSlot) ResetEquipedSlot();
  if (!slot || m_FoundEquipSlot) return;

  m_EquipSlot = slot;
  m_FoundEquipSlot = true;
  slot->Selected->SetActive(true);
  slot->Object().Get<RectTransformScaler>()->ScaleUp(kGrowSeconds, kSlotGrowth);
}

void InventoryItemRowCellView::ResetEquipedSlot() {
  m_FoundEquipSlot = false;
  // The record is emptied before the slot is touched, so a second call finds nothing to do. A slot
  // that has gone is skipped.
  const Ref<EquipedUiItem> slot = std::exchange(m_EquipSlot, nullptr);
  if (!slot) return;
  slot->OnUnSelected();
  slot->Object().Get<RectTransformScaler>()->ScaleDown(kShrinkSeconds, 1.f);
}

void InventoryItemRowCellView::DropOnSlot() {
  // Equipping reloads the grid, which gives this cell another record.
  const std::shared_ptr<const InventoryItemData> item = m_Data;
  // The slot is read and its size restored before the equip call, which comes last.
  const int slot = m_EquipSlot->slotIndex;
  if (m_ActionCall) m_ActionCall(*item, DataIndex);
  m_EquipSlot->Object().Get<RectTransformScaler>()->ResetSizeDelta();

  switch (item->ItemType) {
    case ItemType::Weapon: return Home().EquipSelectedWeapon(item->ItemID, slot);
    case ItemType::Booster: return Home().EquipSelectedBooster(item->ItemID, slot);
    case ItemType::Skin: return Home().EquipSelectedSkins(item->ItemID, slot);
    // Only arsenal kinds are dropped on slots, so what is left here is an emoji.
    default: return Home().EquipSelectedEmoji(item->ItemID, slot);
  }
}

// Also runs when the cell is disabled, with or without a lift, so the picture may be missing.
// Clearing m_ItemDraging sends what remains of an interrupted drag to the list.
void InventoryItemRowCellView::EndLift() {
  if (m_DraggingImg) std::exchange(m_DraggingImg, nullptr)->Destroy();
  m_ItemDraging = false;
  m_FoundEquipSlot = false;
}

}  // namespace driftshot
