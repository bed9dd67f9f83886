/*
 * Lets an item of the builder's list be dragged onto the raft. The icon itself is only a handle:
 * it is lifted to the root of the interface, follows the pointer and colours the cell below, then
 * returns to its place in the list. The release then acts by kind, placing a new instance of
 * itemTemplate for a piece, sticker or crew member, or replacing the whole raft for a hull.
 */
#include "home/builder/UiDrag.hpp"

#include "core/GameManager.hpp"
#include "engine/host/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/builder/Carrying.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "home/builder/ObjectDrag.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/SlotArange.hpp"

namespace driftshot {
namespace {

using Kind = Dragable::DragableType;

/// Small enough for the colour of the cell under it to show.
constexpr float kCarriedPieceScale = 0.8f;

/// The left half of the window, but for a twentieth at the top and at the bottom.
bool IsInHullDropZone(Vec2 pixel) {
  // In a window of 1000 by 800 the margin is 40, so x may be at most 500 and y must lie from 40 to
  // 760.
  const Vec2 screen = Screen::Size();
  const float margin = screen.y / 20.f;
  return pixel.x <= screen.x / 2.f && pixel.y >= margin && pixel.y <= screen.y - margin;
}

int CrewAboard(const Raft& hull) {
  int count = 0;
  for (const Ref<SlotArange>& column : hull.Columns()) count += column->GetCharactersCounter();
  return count;
}

}  // namespace

void UiDrag::OnMouseBeginDrag() {
  m_ObjectDrag = BuilderPanel().GetObjectDrag();
  m_Dragable = Object().Get<Dragable>();
  // Parent and position are stored before the move to the root, which changes both.
  parent = Object().Parent();
  startPos = Object().LocalPosition();

  // Otherwise the icon under the pointer would itself catch it during the drag.
  Object().Get<Image>()->SetStopsPointer(false);
  Object().SetParent(Object().Root());
  if (m_Dragable->IsPiece()) Object().SetLocalScale(kCarriedPieceScale);
  if (m_Dragable->DragableTypeOf != Kind::RaftSize) return;
  m_DropZone = BuilderPanel().GetHullDropZone();
  m_DropZone->SetActive(true);
}

void UiDrag::OnMouseDragging() {
  const Vec2 point = CarryPoint();
  Object().SetPosition(Vec3(point, 0.f));
  m_ObjectDrag->ColourTarget(m_CurrentSlot, CellAt(point), m_Dragable);
}

void UiDrag::OnMouseEndDrag() {
  HideTargets();
  Object().SetParent(parent);
  Object().SetLocalPosition(startPos);
  Object().SetLocalScale(1.f);
  Object().Get<Image>()->SetStopsPointer(true);

  switch (m_Dragable->DragableTypeOf) {
    case Kind::RaftPiece: return PartType();
    case Kind::RaftSize: return SizeType();
    case Kind::Sticker: return StickerType();
    case Kind::Character: return CharacterType();
  }
}

void UiDrag::HideTargets() {
  if (m_ObjectDrag) m_ObjectDrag->ClearTarget(m_CurrentSlot);
  // The drop zone is set only once a hull has been dragged, so for other items it may be null.
  if (m_DropZone) m_DropZone->SetActive(false);
}

void UiDrag::PartType() {
  const Ref<BoatSlot> cell = CellAt(CarryPoint());
  if (!cell) return;
  GameManager::Log("On hit obj: {}", cell->Object().Name());
  if (!m_Dragable->IsPiece() || !CanDropPiece(m_Dragable->Shape(), cell->SurroundingsFor())) return;

  // The occupant has to leave before AddRaftPiece lets the cell take the new piece.
  if (cell->partInSlot) ObjectDrag::DropCharacter(*cell, *cell->partInSlot);
  AddRaftPiece(*cell);
}

void UiDrag::SizeType() const {
  if (!IsInHullDropZone(Input::PointerPosition())) return;
  PlayPickAndDropSound();
  HomeScreenMenu& home = HomeScreenMenu::Current();
  // The old raft is cleared before the new hull is spawned, and the debt for its unpaid pieces is
  // dropped with it.
  home.CleandRaft();
  home.SpawnRaftHullSize(m_Dragable->id);
  BuilderPanel().ResetRaftItemInfoShopPanel();
}

void UiDrag::StickerType() const {
  const Vec2 point = CarryPoint();
  const Ref<Dragable> piece = PieceAt(point);
  if (!piece || piece->GetStickerIndex() == Dragable::kNone) return;
  PlayPickAndDropSound();
  StickOn(*piece, *itemTemplate.Instantiate({.parent = piece->Object()}), point);
}

void UiDrag::CharacterType() {
  const Ref<BoatSlot> cell = CellAt(CarryPoint());
  // The limit on crew concerns the whole raft, so the count is taken over all columns of the hull
  // that holds the cell.
  if (cell && CanAddCrew(cell->SurroundingsFor(), CrewAboard(*cell->Object().GetInParents<Raft>())))
    AddRaftPiece(*cell);
}

void UiDrag::AddRaftPiece(BoatSlot& cell) {
  const Ref<SceneObject> added = itemTemplate.Instantiate({.parent = cell.Object()});
  Dragable& occupant = *added->Get<Dragable>();
  // The id is copied before Take, so the cell receives a piece that already has it.
  occupant.id = m_Dragable->id;
  cell.Take(occupant);
  PlayPickAndDropSound();
  // This comes last because it counts the pieces under the hull; called earlier, it would miss the
  // new one and could fail to charge for it.
  BuilderPanel().AddRaftPieceData(*m_Dragable, added);
}

}  // namespace driftshot
