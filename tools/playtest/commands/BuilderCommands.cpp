/*
 * Drives the raft builder from a script and checks what it shows. The drag commands share one
 * path: Carry picks a source, presses it and moves to the target, and Put adds the release and a
 * wait. The two expect commands read the scene as it stands and throw PlaytestFailure with what
 * they found, so a script has to let a drop land before it checks.
 */
#include <cstdio>

#include <fmt/format.h>

#include "data/Locate.hpp"
#include "data/saves/DataController.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"
#include "playtest/builder/Shipwright.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/raft/RaftTemplates.hpp"

namespace driftshot {
namespace {

constexpr float kCarrySeconds = 0.1f;
/// Long enough for whatever was dropped to land.
constexpr float kLandingSeconds = 0.3f;

/// "2,0" is the bottom cell of the third column.
Ref<BoatSlot> CellNamed(const std::string& name) {
  // Both numbers must be read, so an item's id gives null here, which callers take to mean that
  // the text is not a cell.
  int column = 0, row = 0;
  return std::sscanf(name.c_str(), "%d,%d", &column, &row) == 2 ? StagedCell(column, row) : nullptr;
}

void Carry(Playtester& tester, const Arguments& arguments) {
  const std::string& what = arguments.Text(0);
  // The order decides what WHAT means: a cell first, then the "raft:" prefix, and whatever is left
  // is looked up in the builder's list.
  if (const Ref<BoatSlot> cell = CellNamed(what)) {
    tester.Press(GripOn(*cell));
  } else if (what.starts_with("raft:")) {
    // Passes on what follows the colon, so "raft:Mast" presses the place called "Mast".
    tester.Press(tester.Locate(what.substr(what.find(':') + 1)));
  } else {
    LiftListItem(tester, what);
  }
  const Ref<BoatSlot> target = CellNamed(arguments.Text(1));
  // A WHERE that does not name a cell ends at this fixed point of the window, whatever word was
  // written.
  tester.MoveTo(target ? PixelToCarryTo(target->Object().Position2D()) : tester.Locate("62%,45%"), kCarrySeconds);
}

void Put(Playtester& tester, const Arguments& arguments) {
  Carry(tester, arguments);
  tester.Release();
  tester.Wait(kLandingSeconds);
}

void TapListed(Playtester& tester, const Arguments& arguments) {
  tester.TapAt(ReachListItem(tester, arguments.Text(0)));
}

void ExpectMarker(Playtester&, const Arguments& arguments) {
  const std::string shown(CellNamed(arguments.Text(0))->Object().Get<SpriteRenderer>()->GetSprite().Path());
  // The look is compared with the end of the sprite's path, so Valid asks for a path that ends in
  // "CellValid".
  if (!shown.ends_with("Cell" + arguments.Text(1))) throw PlaytestFailure("it shows " + shown);
}

void ExpectRaft(Playtester& tester, const Arguments& arguments) {
  const Raft& hull = *tester.WaitFor(arguments.Text(0))->GetInChildren<Raft>();
  std::vector<std::string> rows;
  // Argument 0 is the raft's name, so the rows start at 1; their number and order must both match
  // the drawing.
  for (std::size_t i = 1; i < arguments.Count(); ++i) rows.push_back(arguments.Text(i));
  if (DrawingOf(hull) != rows) throw PlaytestFailure(fmt::format("it is {}", fmt::join(DrawingOf(hull), " ")));
}

void GivePieces(Playtester&, const Arguments& arguments) {
  Locate::Data().UpdateInventory("RAFT_PIECE_" + arguments.Text(0), arguments.Integer(1), true);
}

void ShowPreview(Playtester& tester, const Arguments&) {
  Kit::ScreenCanvas("Preview", 100).Children({Kit::Backdrop(), RaftPreviewPanel()}).Spawn();
  tester.Frame();
}

const ScriptCommand kCommands[] = {
    {"open-builder", "goes to the raft builder", [](Playtester& tester, const Arguments&) { OpenBuilder(tester); }},
    {"put WHAT WHERE", "drags the end of a listed item's id, a COLUMN,ROW or raft:NAME to a COLUMN,ROW or the sea",
     Put},
    {"carry WHAT WHERE", "the same without letting go", Carry},
    {"tap-listed ID", "taps the item of the builder's list whose id ends like that", TapListed},
    {"give-pieces MATERIAL_SHAPE COUNT", "adds raft pieces to the player's own", GivePieces},
    {"show-raft-preview", "lays the raft preview over the screen", ShowPreview},
    {"expect-marker COLUMN,ROW LOOK", "fails unless the cell shows as Normal, Valid or Invalid", ExpectMarker},
    {"expect-raft NAME ROW...", "fails unless the raft on or below it is as drawn; quote the rows", ExpectRaft},
};

}  // namespace
}  // namespace driftshot
