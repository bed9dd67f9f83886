/*
 * Checks the designers' data on its own, without a catalog or a player: template look-ups, raft
 * drawings, level ranges, loot tables and the tech tree. Each test fills an asset in code and
 * compares what its look-ups return, at the edges of their ranges as well.
 */
#include "data/design/BasicEconomy.hpp"
#include "data/design/LootboxScriptable.hpp"
#include "data/design/RaftDrawing.hpp"
#include "data/design/TechTree.hpp"
#include "data/design/TemplateList.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;
using DesignAssets = EngineTest;

// Keeps the pointer and not the text, so the name must outlive the template, as a literal does.
Template Named(const char* name) {
  return [name] { return Build(name); };
}

TEST_F(DesignAssets, TemplatesAreFoundByMaterialShapeAndName) {
  TemplateList list;
  list.HullWood6X4 = Named("Galleon");
  list.Box_Metal_1x1_TR = Named("Wedge");
  list.ProjectilePrefabs = {Named("Glove"), Named("Booster_Rocket")};
  list.CrewWeapons = {Named("TENNIS"), Named("ACID")};

  EXPECT_EQ(list.GetRaftHullBySize(1, 2).Name(), "Galleon");
  EXPECT_EQ(list.GetRaftPieceByID(2, 2).Name(), "Wedge");
  // Projectiles are found by a part of their name, whatever its case. An empty name would be part
  // of any other, yet has to find nothing.
  EXPECT_EQ(list.ReturnProjectilePrefab("ROCKET").Name(), "Booster_Rocket");
  EXPECT_FALSE(list.ReturnProjectilePrefab("LURE"));
  EXPECT_FALSE(list.ReturnProjectilePrefab(""));
  // Here the weapon's name is looked for inside the id; an id that fits none falls back to the
  // first weapon, TENNIS.
  EXPECT_EQ(list.ReturnWeaponPrefab("weapon_skin_acid_3").Name(), "ACID");
  EXPECT_EQ(list.ReturnWeaponPrefab("SPOON").Name(), "TENNIS");

  EXPECT_FALSE(list.GetRaftHullBySize(3, 0));
  EXPECT_FALSE(list.GetRaftPieceByID(0, -1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Wrong material index or size id!!!", "Wrong material index or id!!!"));
}

TEST_F(DesignAssets, ADrawingGivesEachPieceInItsBaseCell) {
  // The top row is written first, but cells count upwards from the bottom of each column, three to
  // a column. Crew member 2, in column 2 and the middle row, is in cell 2 * 3 + 1 = 7.
  const RaftBuild raft = ReadRaftDrawing({"0 1 . . .", "= = 2 | <", "L > # I I"}, 1);

  std::vector<std::pair<int, int>> pieces;
  for (int cell = 0; cell < std::ssize(raft.cells); ++cell) {
    if (raft.cells[cell].occupant == RaftBuild::Occupant::Piece) pieces.emplace_back(cell, raft.cells[cell].id);
  }
  EXPECT_EQ(raft.size, 1);
  // A piece of several cells is listed once. Both "I" cells are lower halves, told apart by what
  // stands above: "|" makes piece 1 and "<" piece 5.
  EXPECT_EQ(pieces, (std::vector<std::pair<int, int>>{{0, 6}, {3, 2}, {6, 0}, {9, 1}, {12, 5}}));
  EXPECT_EQ(raft.cells[7], (RaftBuild::Cell{RaftBuild::Occupant::Crew, 2}));
}

TEST_F(DesignAssets, ARaftThatNoPlayerCouldBuildIsRefused) {
  // Crew members 0, 1 and 2 must each appear exactly once, hence the last two drawings.
  const std::pair<const char*, std::vector<std::string>> kFaults[] = {
      {"no such hull", {"...", "...", "012"}},         {"floating box", {"....", "...#", "012."}},
      {"crew on a slope", {"....", "0...", ">12."}},   {"box on a head", {"....", "#...", "012."}},
      {"half a tall piece", {"....", "....", "012I"}}, {"overhang beyond the bow", {"....", "...=", "012L"}},
      {"short of crew", {"....", "....", "01.."}},     {"somebody twice", {"....", "....", "0122"}},
  };
  for (const auto& [fault, drawing] : kFaults)
    EXPECT_THROW(ReadRaftDrawing(drawing, 0), std::invalid_argument) << fault;
}

TEST_F(DesignAssets, ALevelEndsJustBeforeItsMaximum) {
  const BasicEconomy economy{.PlayerLvls = {{"A", 0, 100}, {"B", 100, 300}}};
  // 100 ends A and begins B, so the lower bound belongs to a level and the upper does not. Beyond
  // the last level a fixed name is returned.
  EXPECT_EQ(economy.ReturnPlayerLvl(100), "B");
  EXPECT_EQ(economy.ReturnPlayerLvl(300), "Chicken");
}

TEST_F(DesignAssets, ABoosterBoxInALootTableDrawsItsBooster) {
  LootboxScriptable table;
  table.DropableItems.resize(7);
  EXPECT_EQ(table.GetRandomLootbox().Id, "");

  table.DropableItems[6] = {.ItemName = "Box", .DropWeight = 100.f, .DropAmount = 3};
  // One weighted entry in each list makes the result certain. The booster gives the id, but the
  // amount of 3 comes from the box.
  table.DropableBoosterItems = {{.ItemName = "GLOVE"}, {.ItemName = "ROCKET", .DropWeight = 100.f}};
  const LootData loot = table.GetRandomLootbox();
  EXPECT_EQ(std::tie(loot.Id, loot.BoosterItemID, loot.Amount), std::tuple("ROCKET", "ROCKET", 3));
}

TEST_F(DesignAssets, UnlockingTwiceIsAnnouncedOnce) {
  TechTree tree;
  int announcements = 0;
  tree.OnTechTreeTypeUnlocked.Add([&](const TechTree&, TechTree::OnTechTreeTypeUnlockedEventArgs) { ++announcements; });
  tree.UnlockTechTreeType(TechTree::TechTreeType::Lure);
  tree.UnlockTechTreeType(TechTree::TechTreeType::Lure);
  EXPECT_EQ(announcements, 1);
}

}  // namespace
}  // namespace driftshot
