/*
 * Checks how a raft build is turned into a flat map of keys and numbers, and back. The map can
 * hold more than the current hull uses, or values that make no raft, so both the power and the
 * reader are tested against such maps. The last test leaves the map aside and places crew on a
 * build directly.
 */
#include "data/player/RaftBuildFormat.hpp"

#include <gmock/gmock.h>

namespace driftshot {
namespace {

using enum RaftBuild::Occupant;

// These are the numbers stored as SlotTypeID for a piece; the shape after the L, 7, is refused
// below.
constexpr int kBox = 0, kTallBox = 1, kWedge = 2, kLShape = 6;
constexpr int kWood = 1, kLarge = 2;

TEST(RaftBuildFormat, ABuildIsWrittenUnderItsOwnKeysAndReadBackWhole) {
  RaftBuild build = RaftBuild::Bare(kWood, kLarge);
  build.cells[4] = {Piece, kTallBox, {std::nullopt, RaftBuild::Sticker{7, 0.25f, -0.5f}}};
  build.cells[8] = {Crew, 2};
  RaftDataMap data;
  WriteRaftBuild(data, build);

  // The superset match below would let stray keys through, so the number of keys is fixed as well.
  EXPECT_EQ(data.size(), 267u);
  // The number after Raft_Build_ is the material. Sticker keys name the sticker's place first and
  // the cell second, so StickerID_1_4 is the second sticker of cell 4. The missing first sticker
  // is written as zeros rather than left out.
  const RaftDataMap expected{{"Raft_Build_Index_1", 1},
                             {"Raft_Build_1_Material", 1},
                             {"Raft_Build_1_Size", 2},
                             {"Raft_Build_1_SlotTypeID_4", 1},
                             {"Raft_Build_1_SlotState_5", 0},
                             {"Raft_Build_1_SlotType_8", 3},
                             {"Raft_Build_1_StickerState_0_4", 0},
                             {"Raft_Build_1_StickerID_0_4", 0},
                             {"Raft_Build_1_StickerID_1_4", 7},
                             {"Raft_Build_1_StickerY_1_4", -0.5f}};
  EXPECT_THAT(data, testing::IsSupersetOf(expected));
  EXPECT_EQ(ReadRaftBuild(data, kWood), build);
}

TEST(RaftBuildFormat, PowerLeavesOutWhatAnEarlierLargerHullLeftBehind) {
  UserData user;
  RaftBuild build = RaftBuild::Bare(0, kLarge);
  build.cells[0] = {Piece, kLShape};
  build.cells[20] = {Piece, kTallBox};
  WriteRaftBuild(user.RaftData, build);
  EXPECT_EQ(RaftPowerOf(user), 50);

  // The starter hull is smaller, so the tall box written for cell 20 is still in the map. Only the
  // wedge may count, which gives 10.
  build = RaftBuild::Starter(0);
  build.cells[6] = {Piece, kWedge};
  WriteRaftBuild(user.RaftData, build);
  EXPECT_EQ(RaftPowerOf(user), 10);
}

TEST(RaftBuildFormat, ABuildThatCannotBePutOnAHullIsRefused) {
  RaftDataMap sound;
  WriteRaftBuild(sound, RaftBuild::Starter(0));
  const RaftBuildKeys keys;
  const auto place = [&](int cell, float kind, float id) {
    return RaftDataMap{{keys.SlotState(cell), 1}, {keys.SlotType(cell), kind}, {keys.SlotTypeID(cell), id}};
  };
  // Values are floats, and 1e30 fits no int, so a size has to be checked before it is converted.
  // The row with kLarge claims a bigger hull while only the starter's cells are stored.
  const std::pair<const char*, RaftDataMap> faults[] = {
      {"another material", {{keys.Material(), 1}}},
      {"a bad index", {{keys.Index(), -4}}},
      {"a bad size", {{keys.Size(), 1e30f}}},
      {"a hull without its cells", {{keys.Size(), kLarge}}},
      {"a bad kind", place(6, 2, 0)},
      {"a bad shape", place(6, 0, 7)},
      {"a bad crew id", place(0, 3, 3)},
      {"a fourth crew member", place(6, 3, 1)},
      {"a tall piece in the top row", place(8, 0, kTallBox)},
      {"an L in the last column", place(10, 0, kLShape)},
  };
  for (auto [name, data] : faults) {
    // insert leaves keys that are already present, so the fault keeps its value and the sound
    // build fills in the rest. The loop copies each entry because it is changed here.
    data.insert(sound.begin(), sound.end());
    EXPECT_FALSE(ReadRaftBuild(data, 0)) << name;
  }
}

TEST(RaftBuild, RedeployedCrewStandOnlyOnTheDeckOrOnFlatTops) {
  RaftBuild build = RaftBuild::Bare(0, 0);
  build.cells[0] = {Piece, kWedge};
  build.cells[3] = {Piece, kLShape};
  build.cells[6] = {Piece, kBox};
  build.cells[11] = {Crew, 0};
  build.RedeployCrew();
  EXPECT_THAT(build.CrewOrder(), testing::ElementsAre(0, 1, 2));
  // Cells of this hull count upward, three to a column. Cell 5 is on top of the L, 8 is above the
  // box and the arm of the L over it, and 9 is bare deck. The wedge's column gets nobody, as its
  // top is not flat.
  for (const int cell : {5, 8, 9}) EXPECT_EQ(build.cells[cell].occupant, Crew) << cell;
}

}  // namespace
}  // namespace driftshot
