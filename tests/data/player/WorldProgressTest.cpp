/*
 * Sets wins on the world map directly, without playing matches, and checks that progress is saved
 * and that the worlds form a ring.
 */
#include "data/player/WorldMapManager.hpp"
#include "data/saves/SaveKeys.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

class WorldProgressTest : public GameDataTest {
 protected:
  static WorldMapManager& Map() { return WorldMapManager::Instance(); }
};

TEST_F(WorldProgressTest, WinsAndAFinishedWorldsRewardAreSavedAtOnce) {
  Map().SetAcquiredWin(1);
  Restart();
  EXPECT_EQ(Store().GetString(SaveKeys::kWorldMap), R"({"ActiveWorldIndex":0,"AcquiredWin":1})");

  Map().CollectRewardAndAdvance();
  Restart();
  // The stored index counts from 0 and the stage from 1, so one advance from index 0 gives stage
  // 2.
  EXPECT_EQ(Map().CurrentStage(), 2);
  EXPECT_GT(Player().SC() + Player().HC(), 0);
}

TEST_F(WorldProgressTest, ExtraWinsFinishAWorldAndTheRingComesRoundWithNone) {
  for (size_t world = 0; world < Map().WorldMapsInfo()->Worlds.size(); ++world) {
    // The win beyond the required number is dropped on advancing, not carried into the next world.
    Map().SetAcquiredWin(Map().CurrentWorld()->RequiredWin + 1);
    EXPECT_TRUE(Map().IsWorldFinished());
    EXPECT_FALSE(Map().CollectRewardAndAdvance().empty());
    EXPECT_EQ(Map().AcquiredWin(), 0);
  }
  EXPECT_EQ(Map().CurrentStage(), 1);
}

}  // namespace
}  // namespace driftshot
