/*
 * Settles one column of cells: things above a gap sink row by row, and what is left standing on a
 * crew member is thrown off. Throws end in `ThrowOffRaft`, which frees the cells and settles again
 * from the base cell, so the column can change in the middle of a loop here. An L also reaches
 * into the column to the right, which is settled after it sinks.
 */
#include "raft/grid/SlotArange.hpp"

#include <algorithm>

#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/ThrowOff.hpp"

namespace driftshot {
namespace {

/// A pass lowers a thing by one cell, and the tallest hull has four rows.
constexpr int kPasses = 3;

bool HoldsCrew(Ref<BoatSlot> cell) { return cell->Occupant() && cell->Occupant()->IsCrew(); }

}  // namespace

// The index serves as the height throughout, so the cells must be found bottom first.
void SlotArange::OnCreate() { slots = Object().GetAllInChildren<BoatSlot>(Inactive::Include); }

void SlotArange::Update() {
  if (std::exchange(ArangeSlotsDebug, false)) ArangeSlots();
}

void SlotArange::ArangeSlots() {
  // Over three empty rows, a thing in row 3 reaches rows 2, 1 and 0 in passes one, two and three,
  // because each pass has already gone by the lower gaps when it gets there.
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int row = 0; row + 1 < GetSlotsSize(); ++row) {
      if (!slots[row]->partInSlot) {
        SinkInto(row);
      } else if (const Ref<Dragable> occupant = slots[row]->Occupant()) {
        ClearAbove(*occupant, row);
      }
    }
  }
}

void SlotArange::ClearAbove(const Dragable& occupant, int row) {
  const PieceShape shape = occupant.Shape();
  // A tall occupant based in row 1 also fills row 2, so the check starts at row 3; for a low one
  // it starts at row 2.
  if (occupant.IsCrew() || (occupant.IsPiece() && !shape.hasFlatTop)) DropAllPartsFromRow(row + (shape.isTall ? 2 : 1));
}

void SlotArange::SinkInto(int row) {
  const Ref<BoatSlot> above = slots[row + 1];
  const Ref<Dragable> falling = above->Occupant();
  // An overhang does not sink by itself; it follows its piece, which is based in the column to the
  // left.
  if (!falling || above->extrudedPart || !(falling->IsCrew() || falling->IsPiece())) return;

  const bool hasOverhang = falling->Shape().hasOverhang;
  // An L based in row 2 has its overhang in row 3 next door. Sinking brings that to row 2 there,
  // the very cell tested here, and if it is taken the L is thrown off.
  if (hasOverhang && above->rightSlot->partInSlot) return DropPart_1x2_L(*falling);
  slots[row]->Take(*falling);
  if (hasOverhang) rightSlots->ArangeSlots();
}

void SlotArange::DropAllPartsFromRow(int startIndex) {
  for (int row = std::max(startIndex, 1); row < GetSlotsSize(); ++row) {
    const Ref<Dragable> occupant = slots[row]->Occupant();
    // The support is read afresh for each row, since a throw further down has already freed cells
    // and settled the column.
    if (!occupant || (slots[row - 1]->partInSlot && !HoldsCrew(slots[row - 1]))) continue;
    if (occupant->IsCrew()) {
      DropCrewMember(*occupant);
    } else {
      DropPiece(*occupant, row);
    }
  }
}

void SlotArange::DropPiece(Dragable& drag, int i) {
  if (!drag.IsPiece()) return;
  const PieceShape shape = drag.Shape();
  if (!shape.isTall) return DropPart(drag);
  if (!shape.hasOverhang) return DropPart_1x2(drag);
  if (!slots.at(i)->extrudedPart) DropPart_1x2_L(drag);
}

void SlotArange::DropCrewMember(Dragable& drag) {
  const RaftEditing& editing = Service<RaftEditing>();
  const float lifetime = editing.IsPanelShown() ? 0.f : kThrownOffLifetime;
  drag.LeaveCells();
  editing.OnCrewThrownOff.Invoke(drag.id);
  ThrowOffRaft(drag, lifetime);
}

void SlotArange::DropPart(Dragable& drag) { ThrowOffRaft(drag, kThrownOffLifetime); }

void SlotArange::DropForce(Body& body) { Toss(body); }

Vec2 SlotArange::GetFirstSlotPosition() const { return slots.front()->Object().Position2D(); }

int SlotArange::GetCharactersCounter() const { return static_cast<int>(std::ranges::count_if(slots, HoldsCrew)); }

int SlotArange::GetFreeSlotsCounter() const {
  const auto isFree = [](Ref<BoatSlot> cell) { return CanDropCrew(cell->SurroundingsFor()); };
  // Cells with crew fail `CanDropCrew`, so none is counted twice. An empty column of three gives
  // 1, as only its bottom cell is supported.
  return GetCharactersCounter() + static_cast<int>(std::ranges::count_if(slots, isFree));
}

}  // namespace driftshot
