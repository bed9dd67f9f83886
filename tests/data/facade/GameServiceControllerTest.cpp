/*
 * Follows the player's data through the game's facade: purchases, consumption, match results, loot
 * boxes, the daily reward and catalog queries. The usual course is to act through Services, call
 * Restart, optionally with time passing, and read the state again, so that an expectation after it
 * depends on what was saved.
 */
#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/design/BasicEconomy.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/saves/SaveKeys.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

using namespace std::chrono_literals;

class GameServiceControllerTest : public GameDataTest {
 protected:
  // Compares the saved text and not the objects in memory, so a change that was never written does
  // not count.
  static std::string Belongings() {
    return Store().GetString(SaveKeys::kCurrencies) + Store().GetString(SaveKeys::kInventory);
  }

  static int BoxesOpened() {
    // Stays at -1 if no answer comes, which cannot be taken for a count of zero.
    int count = -1;
    Services().IsLootBoxReady([&](const LootBoxReadyResult& result) { count = result.UsedCount; });
    return count;
  }
};

TEST_F(GameServiceControllerTest, APurchaseIsChargedOnceAnnouncedAndSaved) {
  Services().AddToVirtualCurrency(CurrencyType::SC, 500);
  int shown = 0;
  // Reads the balance inside the listener: it must already be reduced when the notice goes out.
  // The 300 is the price of all three, so 500 - 300 = 200 is left.
  GameManager::Instance().Eventmanager->StartListening(Notices::OnScChange, [&shown] { shown = Player().SC(); });
  Services().PurchaseItem("GRENADE", CurrencyType::SC, 3, 300);
  EXPECT_EQ(shown, 200);

  Restart();
  EXPECT_EQ(Owned("GRENADE"), 3);
  EXPECT_TRUE(Player().CanBuyInventoryItem(CurrencyType::SC, 200));
  EXPECT_FALSE(Player().CanBuyInventoryItem(CurrencyType::SC, 201));
  EXPECT_FALSE(Player().CanBuyInventoryItem(CurrencyType::HC, 1));
}

TEST_F(GameServiceControllerTest, TheLastUseRemovesAnItemAndOverdrawingLeavesItEmpty) {
  Services().AddToInventory("GRENADE", 2);
  // Asks for 3 of 2: the item stays in the inventory with 0 uses. The ROCKET, which is used up one
  // at a time, is removed altogether.
  Services().ConsumeItem("GRENADE", 3);
  Services().ConsumeItem("ROCKET", 1);
  Services().ConsumeItem("ROCKET", 1);
  Restart();
  EXPECT_EQ(Data().GetInventoryItemById("GRENADE")->RemainingUses, 0);
  EXPECT_FALSE(Data().GetInventoryItemById("ROCKET"));
}

TEST_F(GameServiceControllerTest, AMatchPaysItsRowAndItsSpecialShots) {
  // A copy, which can still be read after the restart.
  const BasicEconomy economy = *GameManager::Instance().BacicEconomy;
  WinMatches(1);
  // Sinking the enemy raft does not make this a win; the match is paid from the row for a loss.
  // The special shots add their 70 to the score and nothing to the coins.
  const auto lost = FinishMatch({.EnemyRaftSunk = true, .FirstHeadshot = true, .OneShot2Kills = 2}).Statistics;
  EXPECT_EQ(lost->SpecialShotsScoreGain, 70);
  EXPECT_EQ(lost->CurrencyChanges.at("SC"), economy.MatchLoseVariables.SoftCurrency);

  Restart();
  EXPECT_EQ(Player().SCORE(), economy.MatchWinVariables.Score + economy.MatchLoseVariables.Score + 70);
  EXPECT_EQ(Player().SC(), economy.MatchWinVariables.SoftCurrency + economy.MatchLoseVariables.SoftCurrency);
  EXPECT_EQ(Services().GetStatistics()->TotalMatch, 2);
  EXPECT_EQ(Services().GetStatistics()->TotalWin, 1);
}

TEST_F(GameServiceControllerTest, ReachingALevelsScoreExactlyMakesTheLevelUpWindowDueOnce) {
  const int lossScore = GameManager::Instance().BacicEconomy->MatchLoseVariables.Score;
  // Index 2 holds the requirement of level 3, as one point less still gives level 2.
  const int required = Services().GetAllPlayerLevels().at(2).Required;
  EXPECT_EQ(Services().ReturnPlayerLevelScore(required - 1).Level, 2);
  // The row for a loss adds its own score, so taking it off here brings the total to exactly the
  // required score.
  FinishMatch({.PlayerScore = required - lossScore});
  EXPECT_TRUE(Player().m_NewLevel);
  Restart();
  EXPECT_EQ(Player().PlayerLvl(), 3);
  // The level is saved, but the flag for the window is not raised again by loading it.
  EXPECT_FALSE(Player().m_NewLevel);
}

TEST_F(GameServiceControllerTest, ALootBoxIsSavedWithItsCountWhichANewDayClearsForGood) {
  const std::string before = Belongings();
  Services().OpenLootBox();
  Restart();
  EXPECT_NE(Belongings(), before);
  EXPECT_EQ(BoxesOpened(), 1);
  Restart(24h);
  // A second restart with no time passing: if the cleared count had not lasted beyond the first,
  // the old one would show up here.
  Restart();
  EXPECT_EQ(BoxesOpened(), 0);
}

TEST_F(GameServiceControllerTest, TheDailyRewardIsOnOfferAtStartOnceADay) {
  // Asks the manager anew each time, as the answer changes with claims and restarts.
  const auto status = [] { return DailyRewardsManager::Instance().ReturnRewardStatus(); };
  EXPECT_EQ(status(), DailyRewardStatus::Available);
  EXPECT_FALSE(DailyRewardsManager::Instance().ReturnCurrentDayReward());
  const std::string before = Belongings();
  Services().UnlockDailyReward(false);

  Restart();
  EXPECT_NE(Belongings(), before);
  EXPECT_EQ(status(), DailyRewardStatus::NotReady);
  EXPECT_EQ(DailyRewardsManager::Instance().ReturnCurrentDayReward()->Day, 1);
  // Moves the clock by exactly the time announced, so the reward has to be available at that
  // moment and not only after it.
  Restart(DailyRewardsManager::Instance().ReturnNextTimeSpan());
  EXPECT_EQ(status(), DailyRewardStatus::Available);
}

TEST_F(GameServiceControllerTest, CatalogQueriesFilterAndFallBack) {
  // Both words name a weapon type, and ACID is the one that wins.
  EXPECT_EQ(Services().ReturnWeaponType("fire_and_acid"), WeaponType::ACID);
  EXPECT_EQ(Services().ReturnWeaponType("ROCKET"), WeaponType::None);
  EXPECT_EQ(Services().GetWeaponSkingWithID("?")->ItemId, "WEAPON_SKIN_TENNIS_0");
  EXPECT_EQ(Services().GetCharacterSkinIcon("?"), Services().GetCharacterSkinIcon(kDefaultAvatar));
  // Lists the pieces of a material whether owned or not; the player has none of these seven, as
  // the last check shows.
  EXPECT_EQ(Services().GetRaftPieces(RaftPieceMaterial::Wood).size(), 7u);

  Services().AddToInventory("RAFT_PIECE_PLASTIC_BOX_1x1", 1);
  EXPECT_EQ(Services().GetMyRaftPieces(RaftPieceMaterial::Plastic).size(), 1u);
  EXPECT_TRUE(Services().GetMyRaftPieces(RaftPieceMaterial::Wood).empty());
}

}  // namespace
}  // namespace driftshot
