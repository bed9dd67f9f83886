/*
 * Checks the rules for paths, aiming and delayed damage as plain functions, with no scene or
 * frames. Grids are drawn as text, turned into nodes and searched from the node nearest to one
 * point to the node nearest to another.
 */
#include <gtest/gtest.h>

#include "crew/TimedDamageTask.hpp"
#include "crew/aiming/AiRules.hpp"
#include "crew/aiming/AimReadouts.hpp"
#include "crew/aiming/AimRules.hpp"
#include "crew/walking/PathGrid.hpp"

namespace driftshot {
namespace {

/// Rows from the top down, one unit apart; '#' is blocked.
PathGrid GridOf(const std::vector<std::string>& rows) {
  // Nodes run column by column from the bottom up, so node (x, y) has index x * height + y. The
  // rows are flipped because the text starts at the top.
  std::vector<A_Node> nodes;
  const int height = static_cast<int>(rows.size());
  for (std::size_t x = 0; x < rows[0].size(); ++x) {
    for (int y = 0; y < height; ++y) {
      const bool blocked = rows[height - 1 - y][x] == '#';
      nodes.push_back({Vec2(x, y), blocked ? A_Node::Walkable::Blocked : A_Node::Walkable::Standable});
    }
  }
  return {nodes, height};
}

std::vector<Vec2> Walk(const PathGrid& grid, Vec2 from, Vec2 to) {
  auto path = grid.GetPath(grid.GetNearestNode(from), grid.GetNearestNode(to));
  // GetPath lists the goal first; turned round, the expected paths read from start to goal.
  std::ranges::reverse(path);
  return path;
}

TEST(PathGrid, BacksOutOfADeadEndAndClimbsRound) {
  const PathGrid grid = GridOf({"....",  //
                                ".##.",  //
                                "..#."});
  const std::vector<Vec2> expected = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {3, 0}};
  EXPECT_EQ(Walk(grid, {0, 0}, {3, 0}), expected);
}

TEST(PathGrid, ClimbsBeforeItCrossesWhenBothAreAsNear) {
  EXPECT_EQ(Walk(GridOf({"..", ".."}), {0, 0}, {1, 1}), (std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}}));
}

TEST(PathGrid, LeavesABlockedStartButNeverEntersABlockedCell) {
  const PathGrid grid = GridOf({".#.", "#.#"});
  // The start is blocked but may be left, and it counts as one of the two points.
  EXPECT_EQ(Walk(grid, {0, 0}, {1, 0}).size(), 2u);
  EXPECT_TRUE(Walk(grid, {1, 0}, {0, 0}).empty());
  // The top of one column is not next to the bottom of the following one.
  EXPECT_TRUE(Walk(grid, {0, 1}, {1, 0}).empty());
}

TEST(PathGrid, TheEarlierOfTwoNodesIsTheNearerUnlessItIsLeftOut) {
  const PathGrid grid = GridOf({"..."});
  // 0.5 is equally far from nodes 0 and 1, and the lower index wins. The second argument below
  // excludes node 0.
  EXPECT_EQ(grid.GetNearestNode({0.5f, 0.f}), 0);
  EXPECT_EQ(grid.GetNearestNode({0.f, 0.f}, 0), 1);
}

TEST(Aim, ADragGivesItsAnglePoseAndPower) {
  // A drag of -0.75 at -30 degrees per unit gives 22.5.
  EXPECT_FLOAT_EQ(AngleOfDrag(-0.75f), 22.5f);
  EXPECT_FLOAT_EQ(PoseOfAngle(AngleOfDrag(-0.75f)), 0.25f);
  EXPECT_FLOAT_EQ(PoseOfAngle(AngleOfDrag(9.f)), 1.f);
  EXPECT_EQ(PowerShareOfDrag(0.4f, 6.f), 0.f);
  // The first 0.5 of the drag gives no power: (3.25 - 0.5) / (6 - 0.5) is one half.
  EXPECT_EQ(PowerShareOfDrag(3.25f, 6.f), 0.5f);
  EXPECT_EQ(PowerShareOfDrag(10.f, 6.f), 1.f);
  EXPECT_EQ(PowerReadout(11.f), "050");
  // Rounding must not leave a minus sign before the zero.
  EXPECT_EQ(AngleReadout(-0.2f), "0°");
}

TEST(Aim, TheOpponentGetsBetterAsThePlayerDoes) {
  EXPECT_FLOAT_EQ(AimSpread(0.1f, 2, 1), 9.1f);
  EXPECT_FLOAT_EQ(AimSpread(0.f, 4, 9), 7.f);
  EXPECT_FLOAT_EQ(AimSpread(0.8f, 5, 7), 1.8f);
  EXPECT_FLOAT_EQ(AimSpread(3.f, 5, 3), 1.f);
}

TEST(TimedDamage, TasksThatAreDueTogetherAllStrike) {
  std::vector<TimedDamageTask> tasks = {{5.f, 1}, {6.f, 2}, {7.f, 1}, {8.f, 0}};
  // Both tasks with one turn left strike in list order. The one that starts at 0 is in none of the
  // three answers.
  EXPECT_EQ(TakeDueDamage(tasks), (std::vector{5.f, 7.f}));
  EXPECT_EQ(TakeDueDamage(tasks), (std::vector{6.f}));
  EXPECT_TRUE(TakeDueDamage(tasks).empty());
}

}  // namespace
}  // namespace driftshot
