/*
 * Keeps track of what covers one cell and links it to its neighbours. Taking an occupant writes it
 * into each cell that its shape covers, while the scene's parent link marks the base cell alone.
 * The placement rules see the cells through `SurroundingsFor`, which sorts each occupant into a
 * kind.
 */
#include "raft/grid/BoatSlot.hpp"

#include "core/GameManager.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/SlotArange.hpp"

namespace driftshot {
namespace {

/// Brings a coloured marker in front of the piece that covers it.
constexpr int kHighlightLift = 10;
constexpr int kLongestDrop = 4;

// No value means that there is no such cell, which the rules can tell from a cell that is there
// but holds nothing.
std::optional<Holding> HoldingOf(Ref<const BoatSlot> cell, Ref<Dragable> dragged) {
  if (!cell) return std::nullopt;
  const Ref<Dragable> occupant = cell->Occupant();
  if (!occupant) return Holding::Nothing;
  // Tested before the kinds, so that what is being dragged never counts as an obstacle of its own.
  if (occupant == dragged) return Holding::Dragged;
  if (occupant->IsCrew()) return Holding::Crew;
  return occupant->Shape().hasFlatTop ? Holding::FlatPiece : Holding::SlopedPiece;
}

}  // namespace

void BoatSlot::OnCreate() {
  slotArange = Object().Parent()->Get<SlotArange>();
  const Ref<SpriteRenderer> marker = Object().Get<SpriteRenderer>();
  m_PlainMarker = marker->GetSprite();
  m_PlainOrder = marker->SortingOrder();
}

void BoatSlot::ArangeSlots() const {
  if (slotArange) slotArange->ArangeSlots();
}

void BoatSlot::ChangeSlotSprite(Sprite sprite) {
  const Ref<SpriteRenderer> marker = Object().Get<SpriteRenderer>();
  // Sprites are told apart by path: the plain marker returns to its first order, and any other is
  // lifted by 10.
  marker->SetSortingOrder(m_PlainOrder + (sprite.Path() == m_PlainMarker.Path() ? 0 : kHighlightLift));
  marker->SetColor(kWhite);
  marker->SetSprite(std::move(sprite));
}

Ref<Dragable> BoatSlot::Occupant() const { return partInSlot ? partInSlot->Get<Dragable>() : nullptr; }

Surroundings BoatSlot::SurroundingsFor(Ref<Dragable> dragged) const {
  return {.cell = *HoldingOf(this, dragged),
          .below = HoldingOf(downSlot, dragged),
          .above = HoldingOf(upSlot, dragged),
          .overhang = HoldingOf(OverhangSlot(), dragged)};
}

void BoatSlot::Take(Dragable& occupant) {
  // Must come before `SetParent`, since the old cells are found through the old parent.
  occupant.LeaveCells();
  SceneObject& object = occupant.Object();
  object.SetParent(Object(), Keep::LocalPose);
  object.SetLocalPosition(Vec3(occupant.IsPiece() ? occupant.PartPosition(0, occupant.id) : Vec2(0.f), 0.f));
  object.SetLocalEuler(Vec3(0.f));
  object.SetLocalScale(1.f);

  Hold(object, false);
  // The shape must already be known to fit: the cells above and to the side are used without a
  // check.
  if (occupant.Shape().isTall) upSlot->Hold(object, false);
  if (occupant.Shape().hasOverhang) OverhangSlot()->Hold(object, true);
}

void BoatSlot::Hold(Ref<SceneObject> occupant, bool isOverhang) {
  partInSlot = occupant;
  extrudedPart = isOverhang;
}

// Walks down until it finds an empty cell on top of a filled one, or the bottom cell, which counts
// if empty. In a column of three with the lowest filled, the top cell passes on and the middle one
// gives true. A column filled to the bottom gives false.
bool CheckAutoDrop_1x1(Ref<BoatSlot> cell) {
  for (int step = 0; step < kLongestDrop; ++step, cell = cell->downSlot) {
    if (!cell->downSlot) return !cell->partInSlot;
    if (!cell->partInSlot && cell->downSlot->partInSlot) {
      GameManager::Log("{}", cell->downSlot->partInSlot->Name());
      return true;
    }
  }
  return false;
}

}  // namespace driftshot
