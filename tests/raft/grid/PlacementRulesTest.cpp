/*
 * Checks where a piece or a crew member may go, using hand-written surroundings, so no raft and no
 * engine is needed. One table puts three piece shapes through two questions: whether the spot
 * shows as valid, and whether a drop there takes effect. The second test asks the same kind of
 * question for crew.
 */
#include "raft/grid/PlacementRules.hpp"

#include <gtest/gtest.h>

namespace driftshot {
namespace {

using enum Holding;

constexpr std::nullopt_t kOutside = std::nullopt;
constexpr int kBox = 0, kTall = 1, kL = 6;

TEST(PlacementRules, PiecesNeedSupportAndRoom) {
  const struct {
    const char* what;
    int type;
    // The holdings are the target cell, the one below, the one above and the one an overhang
    // takes, in that order. The meaning of kOutside depends on its place: below it is the deck,
    // which supports, while above or at the overhang it means there is no room.
    Surroundings target;
    bool shows;
    bool drops;
  } cases[] = {
      {"on the deck", kBox, {Nothing, kOutside, Crew, Crew}, true, true},
      {"in place of a member", kBox, {Crew, FlatPiece}, true, true},
      {"in another piece", kBox, {FlatPiece}, false, false},
      {"back in its own cell", kBox, {Dragged}, true, false},
      {"in the air", kBox, {Nothing, Nothing}, false, false},
      {"on a slope", kBox, {Nothing, SlopedPiece}, false, false},
      {"on a head", kBox, {Nothing, Crew}, false, false},
      {"on itself", kBox, {Nothing, Dragged}, false, false},
      {"tall, with room", kTall, {Nothing, FlatPiece, Nothing}, true, true},
      {"tall, in the top row", kTall, {Nothing, FlatPiece, kOutside}, false, false},
      {"tall, under a member", kTall, {Nothing, kOutside, Crew}, false, false},
      {"tall, one cell down", kTall, {Nothing, kOutside, Dragged}, false, false},
      {"tall, one cell up", kTall, {Dragged, Dragged, Nothing}, true, false},
      {"an L in its own cells", kL, {Dragged, kOutside, Dragged, Dragged}, true, true},
      {"an L with a member in the way", kL, {Nothing, kOutside, Nothing, Crew}, false, false},
      {"an L on its own overhang in the last column", kL, {Dragged, FlatPiece, Nothing, kOutside}, false, false},
  };
  for (const auto& [what, type, target, shows, drops] : cases) {
    EXPECT_EQ(ShowsAsValid(kPieceShapes[type], target), shows) << what;
    EXPECT_EQ(CanDropPiece(kPieceShapes[type], target), drops) << what;
  }
}

TEST(PlacementRules, CrewNeedAnEmptyCellAndAreThreeAtMost) {
  // A member counts as vacant room for a piece, but not for another member.
  EXPECT_TRUE(CheckEmptySlot_1x1({Crew}));
  EXPECT_FALSE(CanDropCrew({Crew}));
  EXPECT_FALSE(CanDropCrew({Nothing, SlopedPiece}));
  EXPECT_TRUE(CanAddCrew({Nothing, FlatPiece}, 2));
  EXPECT_FALSE(CanAddCrew({Nothing, FlatPiece}, 3));
}

}  // namespace
}  // namespace driftshot
