/*
 * Checks the league table against simulated rivals: how a board is drawn, when it opens, how far
 * scores move with a match and when a reward is due. Matches and restarts drive the manager, and
 * Rows gives a copy of the table, so rows taken before a match can be compared with those after
 * it.
 */
#include "data/league/LeaderboardManager.hpp"

#include "data/missions/MatchFinishRequest.hpp"
#include "engine/storage/JsonRecord.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

using namespace std::chrono_literals;

class LeaderboardManagerTest : public GameDataTest {
 protected:
  static LeaderboardManager& League() { return LeaderboardManager::Instance(); }
  static std::vector<LeaderboardUserData> Rows() { return League().ReturnLeaderboardData().UserDataList; }
};

TEST_F(LeaderboardManagerTest, ANewBoardHasDistinctRivalsAndThePlayerBetweenSecondAndTwelfth) {
  std::set<int> places;
  // Places are random, so the board is drawn often enough for both ends of the range to turn up.
  for (int draw = 0; draw < 100; ++draw) {
    League().OrderInitialLeaderboard();
    places.insert(League().ReturnOwnLeaderData()->Position);
  }
  EXPECT_EQ(*places.begin(), 2);
  EXPECT_EQ(*places.rbegin(), 12);

  std::set<std::string> names;
  for (const LeaderboardUserData& row : Rows()) names.insert(row.Name);
  EXPECT_EQ(names.size(), 20u);
  EXPECT_TRUE(std::ranges::is_sorted(Rows(), std::greater(), &LeaderboardUserData::Score));
}

TEST_F(LeaderboardManagerTest, TheLeagueOpensAtTheThirdMatchAndMovesOnceForEachAfterIt) {
  // Kept as text to compare the whole board at once. Neither two matches nor five hours may change
  // it.
  const std::string unopened = ToJsonText(Rows());
  WinMatches(2);
  Restart(5h);
  EXPECT_EQ(ToJsonText(Rows()), unopened);

  WinMatches(1);
  Restart();
  EXPECT_GT(League().ReturnLeaderboardRemainingTime(), 23h);

  Data().InitData();  // As after a pause on the loading screen.
  const LeaderboardUserData leader = Rows().front();
  const int scoreBefore = Player().SCORE();
  FinishMatch({.PlayerScore = 500});
  Restart();
  const auto rows = Rows();
  // Looked up by name, as the leader may have changed place. The player has to gain 100 to 150
  // more than this rival; a second move for the same match would upset that difference.
  const int gain = std::ranges::find(rows, leader.Name, &LeaderboardUserData::Name)->Score - leader.Score;
  EXPECT_THAT(Player().SCORE() - scoreBefore - gain, testing::AllOf(testing::Ge(100), testing::Le(150)));
  EXPECT_EQ(League().ReturnOwnLeaderData()->Score, Player().SCORE());
}

TEST_F(LeaderboardManagerTest, TheRewardNeedsBothATopPlaceAndAFinishedWindow) {
  WinMatches(20);
  ASSERT_TRUE(League().CheckTopLeaderboard());
  EXPECT_FALSE(League().IsRewardAvailable());
  // Lands exactly on the end of the window, which already counts as finished.
  WallClock::Set(WallClock::Now() + League().ReturnLeaderboardRemainingTime());
  EXPECT_TRUE(League().IsRewardAvailable());
  // Lifts the rivals far above the player. The window is still finished, so only the lost place
  // can withhold the reward.
  League().AddScoreToAll(100'000, false);
  League().OrderLeaderboard();
  EXPECT_FALSE(League().IsRewardAvailable());
}

}  // namespace
}  // namespace driftshot
