/*
 * Polls the pointer each frame and carries one thing that is already on the raft from press to
 * release. The press finds the Dragable under the pointer and draws it in front; while held it
 * follows the pointer, and in piece mode the cell below is coloured; the release hands it to the
 * handler for its kind, which moves it, puts it back or throws it off. The handlers read _drag, so
 * LetGo clears it only after they are done. Whatever stays on the raft must pass through SetDown
 * once, to undo Lift.
 */
#include "home/builder/ObjectDrag.hpp"

#include <utility>

#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "crew/CrewMember.hpp"
#include "effects/animators/PoseAnimators.hpp"
#include "effects/animators/Scalers.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Pointer.hpp"
#include "home/builder/Carrying.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/ThrowOff.hpp"

namespace driftshot {
namespace {

using Kind = Dragable::DragableType;

// These are indexes into SlotSpritesList, so their order must match that of the sprites set by the
// scene.
enum Marker { kPlain, kValid, kInvalid };

/// What is carried is drawn in front of the interface.
constexpr int kCarriedOrder = 50;
/// Seconds until a small thing that is dropped beside the raft is gone.
constexpr float kSmallThingLifetime = 3.f;

constexpr float kDestroyIconSpeed = 6.f;
constexpr float kIconAboveCrew = 0.9f;
constexpr float kIconAbovePiece = 0.8f;

// The change is added to each sprite's own order, so the parts of a piece keep their depth among
// themselves: orders 1 and 3 become 51 and 53 and later return to 1 and 3. Hidden children are
// moved too, so that they still fit if they are shown later.
void MoveSprites(const Dragable& drag, std::string_view layer, int orderChange) {
  if (drag.IsCrew()) return drag.Object().Get<CrewMember>()->SetSpriteLayer(orderChange, layer);
  drag.Object().ForEachInChildren<SpriteRenderer>(
      [&](SpriteRenderer& sprite) {
        sprite.SetSortingLayer(layer);
        sprite.SetSortingOrder(sprite.SortingOrder() + orderChange);
      },
      Inactive::Include);
}

void Lift(const Dragable& drag) { MoveSprites(drag, SortingLayers::Ui, kCarriedOrder); }

// The layer is not remembered by Lift but chosen by kind: crew return to the Player layer, pieces
// and stickers to the Boat layer.
void SetDown(const Dragable& drag) {
  MoveSprites(drag, drag.IsCrew() ? SortingLayers::Player : SortingLayers::Boat, -kCarriedOrder);
}

/// Of several that overlap, the newest, which is the one in front.
Ref<Dragable> DragableAt(Vec2 point, LayerMask layers) {
  Ref<Dragable> found;
  for (const Ref<Collider>& collider : Physics::OverlapAll(Shape::Point(point), layers)) {
    if (const Ref<Dragable> drag = collider->Object().Get<Dragable>()) found = drag;
  }
  return found;
}

/// The raw pointer also presses whatever lies behind a window, a question or the menu.
bool IsRaftCovered() { return IsPointerOverInterface() || PopUpManager::Instance().AnyOpen(); }

}  // namespace

void ObjectDrag::OnStart() {
  SellIcon->SetActive(false);
  DeleteIcon->SetActive(false);
}

void ObjectDrag::SetCurrentDragableMask(bool pieceMode) {
  m_RaftPieceMode = pieceMode;
  m_CurrentDragableMaskLayer = pieceMode ? m_RaftPieceDragableMask : m_RaftStickerDragableMask;
}

// The press is looked at before the check of _drag, because it is what sets it. The last line is
// reached when something is carried but the pointer is neither held nor released in this frame;
// the thing is then put back instead of being left hanging.
void ObjectDrag::Update() {
  if (Input::PointerDown()) OnMousePointDown();
  if (!_drag) return;
  if (Input::PointerHeld()) return OnMousePointDrag();
  if (Input::PointerUp()) return OnMousePointUp();
  CancelDrag();
}

// Picking up

void ObjectDrag::OnMousePointDown() {
  // Anything still carried is put back before _drag is overwritten, or it would stay lifted.
  CancelDrag();
  if (IsRaftCovered()) return;
  _drag = DragableAt(PointerInWorld(), m_CurrentDragableMaskLayer);
  if (!_drag) return;

  PlayPickAndDropSound();
  Lift(*_drag);
  if (_drag->IsCrew()) return PickUpCrew();
  if (_drag->DragableTypeOf == Kind::Sticker) return PickUpSticker();
  // The resting place is worked out from the piece's id and kept for ResetPartPosition, in case
  // the drop is refused.
  _dragExtraPos = Vec3(_drag->PartPosition(0, _drag->id), 0.f);
  _drag->Object().SetLocalScale(_drag->PartPieceScale());
}

void ObjectDrag::PickUpCrew() {
  if (_drag->BaseCell()) {
    // With no debt this closes both shop panels; with one it swaps a sticker or hull panel for the
    // price.
    BuilderPanel().ShowRaftInfoOnly(BuilderPanel().m_CostAmount != 0);
  } else if (const Ref<AutoScaler> growing = _drag->Object().Get<AutoScaler>()) {
    // The scaler has to go first, so that it does not work against the scale set below.
    growing->Remove();
  }
  _drag->Object().SetLocalScale(1.f);
}

void ObjectDrag::PickUpSticker() {
  // Running tweens are finished first, so that the position stored next is the final one and not a
  // point on the way.
  KillTweens(Ref<SceneObject>(_drag->Object()), Finish::Yes);
  m_StickerOriginPos = _drag->Object().Position();
  m_StickerOriginParentDragable = _drag->Object().Parent()->Get<Dragable>();
  m_StickerOriginParentDragable->CleanStickerObj(_drag->Object());
}

// Carrying

void ObjectDrag::OnMousePointDrag() {
  const Vec2 point = CarryPoint();
  _drag->UpdateMovement(point.x, point.y, 0.f);
  if (m_RaftPieceMode) RaycastBoatSlotState();
}

void ObjectDrag::RaycastBoatSlotState() {
  // ColourTarget writes the new cell into m_CurrentSlot, so the test below already speaks of the
  // cell under the pointer now. The icon shows exactly where a release would throw the thing off.
  ColourTarget(m_CurrentSlot, CellAt(CarryPoint()), _drag);
  if (m_CurrentSlot) return HideDestroyIcon();
  ShowDestroyIcon();
}

void ObjectDrag::ColourTarget(Ref<BoatSlot>& coloured, Ref<BoatSlot> target, Ref<Dragable> dragged) const {
  if (coloured && coloured != target) coloured->ChangeSlotSprite(SlotSpritesList[kPlain]);
  coloured = target;
  // A null target returns before dragged is read, which is why ClearTarget may pass null for both.
  // Stickers and hulls have their cell tracked but not coloured.
  if (!target || !(dragged->IsCrew() || dragged->IsPiece())) return;
  const bool isValid = ShowsAsValid(dragged->Shape(), target->SurroundingsFor(dragged));
  target->ChangeSlotSprite(SlotSpritesList[isValid ? kValid : kInvalid]);
}

void ObjectDrag::ShowDestroyIcon() {
  // The reference doubles as the sign that the icon is showing, so the growth starts once per
  // appearance while the position follows every call.
  if (!m_DetroyIcon) {
    m_DetroyIcon = BuilderPanel().GetDestroyIconTransform();
    m_DetroyIcon->SetActive(true);
    AB_Scale& growth = *m_DetroyIcon->Get<AB_Scale>();
    growth.Speed = kDestroyIconSpeed;
    growth.PlayAnimation();
  }
  m_DetroyIcon->SetPosition(CarryPoint() + Vec2(0.f, _drag->IsCrew() ? kIconAboveCrew : kIconAbovePiece));
}

void ObjectDrag::HideDestroyIcon() {
  if (m_DetroyIcon) std::exchange(m_DetroyIcon, nullptr)->SetActive(false);
}

// Dropping

void ObjectDrag::OnMousePointUp() {
  PlayPickAndDropSound();
  switch (_drag->DragableTypeOf) {
    case Kind::RaftPiece: HandlePiece(CellAt(CarryPoint())); break;
    case Kind::Sticker: RaftStickerPlacement(); break;
    case Kind::Character: HandleCharacter(CellAt(CarryPoint())); break;
    case Kind::RaftSize: break;
  }
  LetGo();
}

void ObjectDrag::CancelDrag() {
  if (_drag) {
    switch (_drag->DragableTypeOf) {
      case Kind::RaftPiece: ResetPartPosition(); break;
      case Kind::Sticker: ResetStickerPosition(); break;
      case Kind::Character: ResetCharacterPosition(); break;
      case Kind::RaftSize: break;
    }
  }
  LetGo();
}

void ObjectDrag::LetGo() {
  _drag = nullptr;
  ClearTarget(m_CurrentSlot);
  HideDestroyIcon();
}

void ObjectDrag::HandlePiece(Ref<BoatSlot> cell) {
  if (!cell) return DropPart();
  if (!CanDropPiece(_drag->Shape(), cell->SurroundingsFor(_drag))) return ResetPartPosition();
  // A crew member in the cell is knocked off before ChangeSlot, so that the cell is empty when it
  // takes the piece.
  if (cell->Occupant() && cell->Occupant()->IsCrew()) DropCharacter(*cell, *cell->partInSlot);
  ChangeSlot(*cell);
}

void ObjectDrag::ChangeSlot(BoatSlot& cell) {
  // The old base must be read before Take gives the piece to the new cell. Its cells are arranged
  // only after the piece has left them, and a piece with an overhang leaves the cell to the right
  // of its base to be arranged as well.
  const Ref<BoatSlot> oldBase = _drag->BaseCell();
  cell.Take(*_drag);
  SetDown(*_drag);
  oldBase->ArangeSlots();
  if (_drag->Shape().hasOverhang) oldBase->rightSlot->ArangeSlots();
}

void ObjectDrag::ResetPartPosition() {
  SetDown(*_drag);
  _drag->Object().SetLocalScale(1.f);
  _drag->Object().SetLocalPosition(_dragExtraPos);
}

void ObjectDrag::DropPart() {
  // A small piece sheds its stickers and is gone after 3 seconds; a tall one skips that step here
  // and gets the longer-named kThrownOffLifetime.
  const bool isSmall = !_drag->Shape().isTall;
  _drag->Object().SetLocalScale(1.f);
  if (isSmall) _drag->DropStickers();
  ThrowOffRaft(*_drag, isSmall ? kSmallThingLifetime : kThrownOffLifetime);
  PlayThrowOffSound();
}

void ObjectDrag::RaftStickerPlacement() {
  const Vec2 point = CarryPoint();
  const Ref<Dragable> piece = PieceAt(point);
  if (!piece) return DropSticker();
  GameManager::Log("snaping sticker");
  // A piece without a free side sends the sticker back to where it came from; only a release
  // beside every piece loses it.
  if (piece->GetStickerIndex() == Dragable::kNone) return ResetStickerPosition();
  SetDown(*_drag);
  StickOn(*piece, _drag->Object(), point);
}

void ObjectDrag::ResetStickerPosition() {
  SetDown(*_drag);
  // The side that it was taken from is still free.
  _drag->Object().SetPosition(m_StickerOriginPos);
  m_StickerOriginParentDragable->AddSticker(_drag->Object(), m_StickerOriginParentDragable->GetStickerIndex());
}

void ObjectDrag::DropSticker() {
  PlayThrowOffSound();
  ThrowOffRaft(*_drag, kSmallThingLifetime);
}

void ObjectDrag::HandleCharacter(Ref<BoatSlot> cell) {
  if (!cell) return KnockCrewOff(_drag->Object());
  if (!CanDropCrew(cell->SurroundingsFor(_drag))) return ResetCharacterPosition();
  ChangeCharacterSlot(*cell);
}

void ObjectDrag::ChangeCharacterSlot(BoatSlot& cell) {
  const Ref<BoatSlot> oldCell = _drag->BaseCell();
  cell.Take(*_drag);
  SetDown(*_drag);
  // Crew can be picked up without standing in a cell, so there may be no old cell to arrange.
  if (oldCell) oldCell->ArangeSlots();
}

void ObjectDrag::ResetCharacterPosition() {
  SetDown(*_drag);
  // Crew rest at their parent's origin, so unlike pieces and stickers they need nothing stored at
  // pick-up.
  _drag->Object().SetLocalPosition(Vec3(0.f));
}

void ObjectDrag::DropCharacter(BoatSlot& cell, SceneObject& member) {
  cell.Empty();
  KnockCrewOff(member);
}

void ObjectDrag::DropForce(Body& body) { Toss(body); }

}  // namespace driftshot
