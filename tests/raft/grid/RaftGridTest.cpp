/*
 * Tests the raft's grid by drawing a raft as text, editing it and reading it back as a build.
 * Launch turns a drawing into a live hull, and ExpectSound compares what the cells refer to with
 * what their bases should cover. Around these two come removals with a drawn result, a long random
 * run, a round trip through the save file, the catalog's templates and the preview panel.
 */
#include "data/catalog/LocalCatalog.hpp"
#include "data/design/RaftDrawing.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Image.hpp"
#include "raft/Raft.hpp"
#include "raft/RaftNames.hpp"
#include "raft/build/RaftAssembly.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/SlotArange.hpp"
#include "raft/grid/ThrowOff.hpp"
#include "scenes/templates/raft/RaftTemplates.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

using Drawing = std::vector<std::string>;

constexpr int kWood = 1;

class RaftGrid : public GameTest {
 protected:
  RaftGrid() { RunFrames(2); }

  static Ref<Raft> Launch(const RaftBuild& build) {
    const Ref<Raft> hull = SpawnHull(build, nullptr);
    PlacePieces(*hull, build, 0);
    PlaceCrew(*hull, build);
    return hull;
  }

  // Rows count from the bottom, while a drawing begins with its top row, so row 0 is the last
  // string.
  static Ref<BoatSlot> CellOf(const Raft& hull, int column, int row) { return hull.Columns()[column]->GetSlot(row); }

  /// Everything is supported, and each cell holds exactly what the bases in the cells imply.
  static void ExpectSound(const Raft& hull, int size) {
    // What the bases should cover is worked out afresh, so a stale reference in a cell shows up as
    // a difference. A cell that no base covers keeps a null entry and must be empty.
    const RaftBuild build = BuildStandingOn(hull, kWood, size);
    const std::vector<Ref<BoatSlot>> cells = hull.Cells();
    std::vector<Ref<SceneObject>> covering(cells.size());
    std::vector<bool> overhangs(cells.size());
    for (int base = 0; base < std::ssize(cells); ++base) {
      if (build.cells[base].occupant == RaftBuild::Occupant::None) continue;
      // A failed ASSERT leaves this helper but not the test that called it, so the random run
      // looks at HasFailure itself.
      ASSERT_TRUE(IsSupported(cells[base]->SurroundingsFor())) << "cell " << base;
      const bool isPiece = build.cells[base].occupant == RaftBuild::Occupant::Piece;
      for (const int cell : isPiece ? build.CellsCoveredBy(base) : std::vector{base}) {
        covering[cell] = cells[base]->partInSlot;
        // Cells are numbered up one column and then the next, so base + 1 is the cell above and a
        // higher number lies in the column to the right. On a hull four rows high, an L based in
        // cell 0 covers 0, 1 and 5, and 5 is its overhang.
        overhangs[cell] = cell > base + 1;
      }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
      ASSERT_EQ(cells[i]->partInSlot, covering[i]) << "cell " << i;
      ASSERT_EQ(cells[i]->extrudedPart, overhangs[i]) << "cell " << i;
    }
  }
};

// In the first case the piece at the foot is two cells tall, so the box and member 0 drop two
// rows. In the third, the sinking L would need the cell that the top of the tall piece holds, so
// it leaves too, and member 0 drops from the top row to the bottom.
TEST_F(RaftGrid, TakingAPieceAwaySettlesWhatStoodOnIt) {
  const struct {
    const char* what;
    Drawing before;
    Drawing after;
  } cases[] = {
      {"a stack sinks, crew and all",
       {"0.....", "#.....", "|.....", "I...12"},
       {"......", "......", "0.....", "#...12"}},
      {"an L takes its overhang's load along",
       {".0....", "==....", "L.....", "#...12"},
       {"......", ".0....", "==....", "L...12"}},
      {"an L that has no room is thrown off",
       {"0.....", "==....", "L|....", "#I..12"},
       {"......", "......", ".|....", "0I..12"}},
      {"a box does not land on a head",
       {"......", ".#....", "==....", "L0..12"},
       {"......", "......", "......", ".0..12"}},
      {"nor on a slope", {"......", ".#....", "==....", "L>.012"}, {"......", "......", "......", ".>.012"}},
  };
  for (const auto& [what, before, after] : cases) {
    SCOPED_TRACE(what);
    const Ref<Raft> hull = Launch(ReadRaftDrawing(before, kWood));
    ThrowOffRaft(*CellOf(*hull, 0, 0)->Occupant(), kThrownOffLifetime);
    EXPECT_EQ(BuildStandingOn(*hull, kWood, 2), ReadRaftDrawing(after, kWood));
    ExpectSound(*hull, 2);
  }
}

TEST_F(RaftGrid, AMemberWhoLosesHisFootingOverASlopeIsReplaced) {
  const Ref<Raft> hull = Launch(ReadRaftDrawing({".1..", "==..", "L>02"}, kWood));
  const Ref<SceneObject> member = hull->ReturnCrewMembers()[1];
  std::vector<int> replaced;
  int leavingFromHull = 0;
  Service<RaftEditing>().OnCrewThrownOff.Add([&](int id) { replaced.push_back(id); });
  // A bool adds 0 or 1, so a sum of 2 means that the L and the member were both still under the
  // hull when their notice came.
  Service<RaftEditing>().OnLeavingRaft.Add(
      [&](Ref<Dragable> drag) { leavingFromHull += drag->Object().IsWithin(hull->Object()); });

  ThrowOffRaft(*CellOf(*hull, 0, 0)->Occupant(), kThrownOffLifetime);
  EXPECT_THAT(replaced, testing::ElementsAre(1));
  EXPECT_EQ(leavingFromHull, 2);
  // These two waits bracket the life of a thrown-off object: after 1.8 seconds the member still
  // exists, and by 2.2 he is destroyed, which turns the reference false.
  RunFor(1.8f);
  EXPECT_LT(member->Position2D().y, -3.f);
  RunFor(0.4f);
  EXPECT_FALSE(member);
}

TEST_F(RaftGrid, StaysSoundThroughRandomEditing) {
  RandomGenerator dice(7);
  for (int size = 0; size < std::ssize(kHullGrids); ++size) {
    const Ref<Raft> hull = Launch(RaftBuild::Bare(kWood, size));
    const std::vector<Ref<BoatSlot>> cells = hull->Cells();
    const auto anyCell = [&] { return cells[dice.Range(0, static_cast<int>(cells.size()))]; };
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
      const Ref<BoatSlot> target = anyCell();
      const Ref<Dragable> dragged = anyCell()->Occupant();
      const int type = dice.Range(0, 10);
      if (IsPieceType(type) && CanDropPiece(kPieceShapes[type], target->SurroundingsFor())) {
        hull->AddRaftPiece(target, kWood, 0, type, 0);
      } else if (dragged && CanDropPiece(dragged->Shape(), target->SurroundingsFor(dragged))) {
        // Noted before the move, as BaseCell follows the piece. Afterwards the cells it left are
        // settled, and for an overhang that includes the column to the right, whose load has lost
        // its support too.
        const Ref<BoatSlot> origin = dragged->BaseCell();
        target->Take(*dragged);
        origin->ArangeSlots();
        if (dragged->Shape().hasOverhang) origin->rightSlot->ArangeSlots();
      } else if (dragged && dice.Range(0, 6) == 0) {
        ThrowOffRaft(*dragged, 0.f);
      }
      ExpectSound(*hull, size);
    }
  }
}

TEST_F(RaftGrid, ABuildComesBackFromTheSaveAsItStood) {
  RaftBuild build = ReadRaftDrawing({".2...", "==1<.", "L0#I>"}, kWood);
  build.cells[9].stickers[1] = {5, 0.25f, -0.125f};
  Game().Get_RaftSaveLoad().SaveRaftBuild(Launch(build)->Object(), kWood, build.size);
  Game().SaveRaftUserData();
  Restart();
  RunFrames(2);

  Raft_Save_Load& saves = Game().Get_RaftSaveLoad();
  saves.SetSaveIndex(RaftPieceMaterial::Wood);
  const Ref<SceneObject> hull = saves.LoadRaftHull().Instantiate();
  saves.LoadRaftPieces(hull, 0);
  saves.LoadRaftCharacters(hull);
  EXPECT_EQ(BuildStandingOn(*hull->Get<Raft>(), kWood, saves.m_RaftSize), build);
  // The order is that of the cells: column 1 holds 0 at the bottom and 2 at the top, and column 2
  // holds 1.
  EXPECT_THAT(Game().CrewIdOrder, testing::ElementsAre(0, 2, 1));
}

TEST_F(RaftGrid, EveryPieceAndStickerOfTheCatalogHasItsTemplate) {
  const auto itemAt = [](const std::string& path) { return FindRaftTemplate(path).Make().Get<Dragable>()->ItemID; };
  int pieces = 0;
  int stickers = 0;
  for (const LocalCatalog catalog; const LocalCatalogItem& item : catalog.Catalog()) {
    if (item.ItemId.starts_with("RAFT_PIECE_")) {
      const std::string icon = CatalogItemWrapper(item, nullptr).Icon;
      // The substring keeps its slash, which joins the folder to the icon's file name.
      EXPECT_EQ(itemAt("SpriteBase/RaftPiecesPrefabs" + icon.substr(icon.rfind('/'))), item.ItemId);
      ++pieces;
    } else if (item.ItemId.starts_with("RAFT_STICKER_")) {
      EXPECT_EQ(itemAt("PrefabBase/Stickers/" + item.ItemId), item.ItemId);
      ++stickers;
    }
  }
  // Without the counts, a catalog whose ids no longer match the prefixes would pass with nothing
  // checked.
  EXPECT_EQ(pieces, 21);
  EXPECT_EQ(stickers, 12);
  EXPECT_FALSE(FindRaftTemplate("PrefabBase/Stickers/"));
}

TEST_F(RaftGrid, ThePreviewCannotBeTouchedAndHidesEmptySlots) {
  Game().Get_RaftSaveLoad().SaveRaftBuild(ReadRaftDrawing({"......", "......", "0.....", "#...12"}, kWood));
  // The icons count from 1, so emptying index 1 is what hides BoosterIcon2.
  Player().UserVars.EquipedBoosters[1].clear();
  const Ref<SceneObject> panel = RaftPreviewPanel().Spawn();
  RunFor(0.5f);

  const SceneObject& hull = panel->GetInChildren<Raft>()->Object();
  EXPECT_EQ(hull.LocalScale().x, 56.f);
  EXPECT_FALSE(Physics::Overlap(Shape::Circle(hull.Position2D(), 1000.f)));
  EXPECT_EQ(panel->GetInChildren<Raft>()->ReturnCrewMembers()[0]->LocalPosition(), Vec3(0.f));
  EXPECT_TRUE(panel->FindDescendant("WeaponIcon1")->Get<Image>()->GetSprite());
  EXPECT_FALSE(panel->FindDescendant("BoosterIcon2")->IsActive());
}

}  // namespace
}  // namespace driftshot
