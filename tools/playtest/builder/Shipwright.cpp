/*
 * Works the raft builder and the item lists through a Playtester's pointer, and reads a hull's
 * grid back as drawn rows or as its first flaw. The list functions share List(), so the same
 * search, scroll and lift serve the arsenal and the builder. An item's position in ListedItems()
 * is the index that CellInView looks for, which ties the list's data to what is on the screen.
 * Functions that return a pixel leave the press there to the caller.
 */
#include "playtest/builder/Shipwright.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RecycledList.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/arsenal/InventoryItemRowCellView.hpp"
#include "home/arsenal/InventoryScrollerController.hpp"
#include "home/builder/Carrying.hpp"
#include "playtest/Finding.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/SlotArange.hpp"

namespace driftshot {
namespace {

constexpr int kMostSwipes = 6;

/// The arsenal's open list, or else the builder's.
Ref<SceneObject> List() {
  for (const char* name : {"BoostersScroller", "WeaponsScroller"}) {
    if (IsShown(name)) return FindShown(name).front();
  }
  return HomeScreenMenu::Current().ReturnRaftBuildParentObj()->FindDescendant("PiecesScroller");
}

/// The cell of an item, if a press on its middle would reach it.
Ref<SceneObject> CellInView(int index) {
  // A cell is known by the item index it holds at the moment. The front object at its middle pixel
  // must also lie within it, so a cell that is covered there counts as out of view.
  for (const auto& cell : List()->GetAllInChildren<InventoryItemRowCellView>()) {
    const Ref<SceneObject> front = ObjectAtPixel(PixelOf(cell->Object()));
    if (cell->DataIndex == index && front && front->IsWithin(cell->Object())) return cell->Object();
  }
  return {};
}

// Draws a cell by what fills it: a dot for nothing, a digit for crew, else a mark looked up by the
// piece's id. Id 6 gives L in its base cell and = in its other one. An id above 6 makes at()
// throw, so a new piece needs a mark in both strings.
char MarkOf(const BoatSlot& cell) {
  constexpr std::string_view kBases = "#I><IIL";
  constexpr std::string_view kTops = " |  ><=";
  const Ref<Dragable> occupant = cell.Occupant();
  if (!cell.partInSlot) return '.';
  // In a battle the crew cannot be dragged, and only the hull knows their ids.
  const auto& crew = cell.Object().GetInParents<Raft>()->ReturnCrewMembers();
  if (!occupant) return static_cast<char>('0' + (std::ranges::find(crew, cell.partInSlot) - crew.begin()));
  if (occupant->IsCrew()) return static_cast<char>('0' + occupant->id);
  return (occupant->BaseCell().Get() == &cell ? kBases : kTops).at(occupant->id);
}

std::string FlawAt(const BoatSlot& cell) {
  const Ref<Dragable> occupant = cell.Occupant();
  const Ref<BoatSlot> base = occupant ? occupant->BaseCell() : nullptr;
  const bool isBase = base.Get() == &cell;
  // A base cell must have exactly one child and any other cell none; the bool is compared as 1 or
  // 0.
  if (cell.Object().ChildCount() != isBase) return "has a stray child";
  if (!occupant) return cell.extrudedPart ? "is marked as an overhang" : "";
  if (!base) return "holds something that has left";

  const PieceShape shape = occupant->Shape();
  const bool isTop = shape.isTall && base->upSlot.Get() == &cell;
  const bool isOverhang = shape.hasOverhang && base->OverhangSlot().Get() == &cell;
  if (!(isBase || isTop || isOverhang) || cell.extrudedPart != isOverhang) return "is not a cell of what it holds";
  // The rest concerns the whole piece, so it is checked from the base alone. A cell that has lost
  // its piece looks merely empty when it is asked itself; asking from the base finds it.
  if (!isBase) return "";
  if (!IsSupported(cell.SurroundingsFor())) return "has nothing flat under it";
  const auto holdsIt = [&](Ref<BoatSlot> other) { return other && other->Occupant() == occupant; };
  const bool isWhole = (!shape.isTall || holdsIt(cell.upSlot)) && (!shape.hasOverhang || holdsIt(cell.OverhangSlot()));
  return isWhole ? "" : "holds a piece that lacks a cell";
}

}  // namespace

void OpenBuilder(Playtester& tester) {
  tester.Run("come-home\n no-guidance");
  Locate::Player().TutorialStageSetComplete("RaftMenu_", "DragPiece");
  HomeScreenMenu::Current().TurnRaftToggleOn();
  tester.Reach("BackToMainMenuButton");
  tester.Wait(0.5f);
}

Ref<Raft> StagedRaft() {
  const Ref<SceneObject> hull = HomeScreenMenu::Current().GetSpawnedRaft();
  return hull ? hull->Get<Raft>() : nullptr;
}

// Needs a staged raft, as the result of StagedRaft is used at once. A column that the raft does
// not have makes at() throw.
Ref<BoatSlot> StagedCell(int column, int row) { return StagedRaft()->Columns().at(column)->GetSlot(row); }

std::vector<std::string> ListedItems() {
  std::vector<std::string> ids;
  for (const auto& item : List()->Get<InventoryScrollerController>()->Items()) ids.push_back(item->ItemID);
  return ids;
}

Vec2 ReachListItem(Playtester& tester, std::string_view idEnding) {
  const std::vector<std::string> ids = ListedItems();
  // The first match wins, so an ending shared by several ids finds the earliest of them.
  const auto found = std::ranges::find_if(ids, [&](const std::string& id) { return id.ends_with(idEnding); });
  if (found == ids.end()) throw PlaytestFailure(fmt::format("The list has no {}", idEnding));
  const int index = static_cast<int>(found - ids.begin());

  // Looks before it drags, so an item already in view is not scrolled away.
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    if (const Ref<SceneObject> cell = CellInView(index)) return PixelOf(*cell);
    const Vec2 middle = PixelOf(*List()) + Vec2(60.f, 0.f) * Canvas::PixelsPerUnit();
    // The half of the list that the item is in decides the direction, not where the list stands.
    // With 10 items, index 3 gives 6 < 10 and drags down towards the start; index 7 gives 14 and
    // drags up towards the end.
    const float upwards = 2 * index < std::ssize(ids) ? -1.f : 1.f;
    tester.Drag(middle, middle + Vec2(0.f, 300.f * upwards) * Canvas::PixelsPerUnit(), 0.15f);
    tester.Wait(0.8f);
  }
  throw PlaytestFailure(fmt::format("The list does not scroll to {}", idEnding));
}

void LiftListItem(Playtester& tester, std::string_view idEnding) {
  const Vec2 start = ReachListItem(tester, idEnding);
  tester.Press(start);
  // The pointer stays pressed on return, so the caller has to move it on and release it.
  tester.MoveTo(start - Vec2(80.f, 0.f) * Canvas::PixelsPerUnit(), 2 * Playtester::kFrame);
}

Vec2 GripOn(const BoatSlot& cell) {
  return Camera::Main()->WorldToScreen(cell.Object().ToWorld({0.f, cell.extrudedPart ? 0.f : -0.2f}));
}

// What is carried rides m_ExtraPosition above the pointer, so the pointer has to be that far below
// the point.
Vec2 PixelToCarryTo(Vec2 point) { return Camera::Main()->WorldToScreen(point - Vec2(0.f, m_ExtraPosition)); }

std::vector<std::string> DrawingOf(const Raft& hull) {
  const std::vector<Ref<SlotArange>> columns = hull.Columns();
  std::vector<std::string> rows;
  // Row 0 is the bottom one, hence the count downwards. The first column's height is used for all
  // of them, and there must be at least one.
  for (int row = columns.front()->GetSlotsSize() - 1; row >= 0; --row) {
    std::string& marks = rows.emplace_back();
    for (const Ref<SlotArange>& column : columns) marks += MarkOf(*column->GetSlot(row));
  }
  return rows;
}

std::string FlawIn(const Raft& hull) {
  for (const Ref<BoatSlot>& cell : hull.Cells()) {
    const std::string flaw = FlawAt(*cell);
    if (!flaw.empty()) return fmt::format("{}/{} {}", cell->Object().Parent()->Name(), cell->Object().Name(), flaw);
  }
  return {};
}

}  // namespace driftshot
