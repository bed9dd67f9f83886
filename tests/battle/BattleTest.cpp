/*
 * Plays whole matches through a Playtester and reads the outcome from the BattleManager singleton,
 * the player's data and the key-value store. Most tests bring the match to one side's turn,
 * disturb it with a direct call, and then let frames run until the turn or the result arrives.
 * Others look at how the opponent is chosen and what survives a restart. The last one reduces each
 * frame to a number and compares two runs of the same seeds.
 */
#include <bit>
#include <functional>

#include <gmock/gmock.h>

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/DataController.hpp"
#include "data/tables/LocalUsers.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "playtest/battle/Preparation.hpp"
#include "playtest/battle/Sparring.hpp"
#include "raft/Raft.hpp"
#include "scenes/battle/Arena.hpp"

namespace driftshot {
namespace {

using Feat = BattleManager::SS_Types;
using WaitState = BattleManager::WaitState;

class BattleTest : public testing::Test {
 protected:
  static BattleManager& Battle() { return BattleManager::Instance(); }
  static KeyValueStore& Store() { return Service<KeyValueStore>(); }

  void BeginPlayersTurn() {
    StartBattle(m_Tester, {.startingSide = kPlayerSide});
    WaitForTurn(m_Tester);
  }

  // Returns as soon as AttackStateIsReady is set, which can be before the opponent may act. A test
  // that needs the opponent in its turn has to wait further for AttackState.
  void BeginOpponentsTurn() {
    StartBattle(m_Tester, {.startingSide = kOpponentSide});
    m_Tester.WaitUntil("the fly-over", [] { return Battle().State().AttackStateIsReady; });
  }

  // The comparison is >= so that a round that has already gone by still ends the wait.
  void WaitForRound(int round) {
    m_Tester.WaitUntil(
        "the round", [=] { return Battle().State().GameRound >= round; }, 40.f);
  }

  Playtester m_Tester;
};

TEST_F(BattleTest, TheFirstFiveOpponentsAreFixedAndTheSixthIsAStoredProfile) {
  const std::vector<PremadeChoice> rafts{{0, 0, 15}, {1, 0, 16}, {2, 0, 17}, {0, 0, 3}, {0, 0, 4}};
  for (int matches = 1; matches <= 6; ++matches) {
    SetCareer(m_Tester, matches, 9);
    TeamData found;
    TeamBuildManager::Instance().SetupSimpleTeams([&](const TeamData& data) { found = data; }, {});
    m_Tester.Frame();

    // The opponent is read after a frame has run. Matches 1 to 5 use rafts[0] to rafts[4] and
    // leave the user ID empty; at 6 the stored profile takes over with "NoID".
    EXPECT_EQ(ConfirmStoredOpponent(), matches == 6);
    EXPECT_EQ(found.UserID, matches == 6 ? "NoID" : "");
    if (matches < 6) {
      EXPECT_EQ(PremadeChoice::Stored(), rafts[matches - 1]);
    }
    // One child on every pass also shows that rafts from earlier passes do not pile up under the
    // pivot.
    EXPECT_EQ(TeamBuildManager::Instance().RaftPivots[kOpponentSide]->ChildCount(), 1);
  }
}

TEST_F(BattleTest, AFixedOpponentTakesAsManyDrawsAsARandomOne) {
  // Whatever is drawn after the opponent must not depend on whether its raft was fixed.
  const auto nextDrawAfterChoosing = [&](int matches) {
    SetCareer(m_Tester, matches, 9);
    // With the same seed each time, the number returned tells how far Draw moved the sequence. If
    // a fixed opponent took one draw fewer, the next number would come from another place in the
    // sequence and the comparisons would part.
    Random::Seed(7);
    PremadeChoice::Draw();
    return Random::Range(0, 1 << 30);
  };
  EXPECT_EQ(nextDrawAfterChoosing(1), nextDrawAfterChoosing(5));
  EXPECT_EQ(nextDrawAfterChoosing(1), nextDrawAfterChoosing(8));
}

TEST_F(BattleTest, WithoutATableOfOpponentsEveryMatchIsAgainstAPremadeRaft) {
  SetCareer(m_Tester, 9, 5);
  Locate::Data().Users() = LocalUsers(std::vector<std::shared_ptr<UserDataWrapped>>{});
  // Starting from "unset" proves that the callback ran: without it, an empty ID could simply be
  // the one a TeamData starts with.
  TeamData found{.UserID = "unset"};
  TeamBuildManager::Instance().SetupSimpleTeams([&](const TeamData& data) { found = data; }, {});
  m_Tester.Frame();
  EXPECT_FALSE(ConfirmStoredOpponent());
  EXPECT_EQ(found.UserID, "");
  EXPECT_EQ(TeamBuildManager::Instance().RaftPivots[kOpponentSide]->ChildCount(), 1);
}

TEST_F(BattleTest, KeysThatNameNoOpponentGiveThePlainestOne) {
  SetCareer(m_Tester, 9, 1);
  for (const PremadeChoice& stored : {PremadeChoice{3, 0, 0}, {0, -1, 0}, {1, 1, 999}}) {
    stored.Store();
    EXPECT_EQ(PremadeChoice::Stored(), PremadeChoice{});
  }

  // The loop leaves its last unusable choice, {1, 1, 999}, in the store. The match must still
  // start with a full opposing team of three, and the enemy type of 1 must be back to 0 by then.
  Store().SetInt(MatchKeys::kEnemyType, 1);
  m_Tester.Run("skip-to PlayerVSAI");
  EXPECT_EQ(Battle().TeamOf(kOpponentSide).TeamHealth, 3);
  EXPECT_EQ(Store().GetInt(MatchKeys::kEnemyType), 0);
}

TEST_F(BattleTest, TheVersusScreenFallsBackOnAPremadeOpponentWhenNoStoredOneComes) {
  for (const int matches : {3, 9}) {
    SetCareer(m_Tester, matches, 5);
    m_Tester.Run("come-home");
    TeamBuild& teams = *Moorings().Spawn()->Get<TeamBuild>();
    teams._GameplayType = TeamBuild::GameplayType::LoadingScreen;
    teams.StartTeamBuild();

    // The two waits enclose the moment when the screen gives up on a stored opponent. After 19 the
    // raft for 3 matches is there but the one for 9 is not; by 21 both have a team of three.
    m_Tester.Wait(19.f);
    EXPECT_EQ(teams._teams[kPlayerSide].TeamHealth, 3);
    EXPECT_EQ(teams._teams[kOpponentSide].TeamHealth, matches == 3 ? 3 : 0);
    m_Tester.Wait(2.f);
    EXPECT_EQ(teams._teams[kOpponentSide].TeamHealth, 3);
    // The screen is destroyed so that it does not live on beside the one built in the next pass.
    teams.Object().Destroy();
  }
}

TEST_F(BattleTest, TheDevelopersShortcutWinsInTheMiddleOfTheOpponentsTurn) {
  BeginOpponentsTurn();
  Battle().InstaWin();
  m_Tester.WaitUntil("the result", [] { return Battle().IsResultIn(); });
  EXPECT_EQ(Locate::Player().WINSTREAKS, 1);
}

TEST_F(BattleTest, AShotEndsWithItsLastProjectileAndOnlyOnce) {
  BeginPlayersTurn();
  Battle().SetMaxTargets(3);
  // With three targets the third report ends the shot and moves the round from 0 to 1. The fourth
  // report is surplus and must not move it again.
  for (const int roundAfterReport : {0, 0, 1, 1}) {
    Battle().OnProjectileDestroyed(false);
    EXPECT_EQ(Battle().State().GameRound, roundAfterReport);
  }
  // The round changes at once, but the side to move is given time to change.
  m_Tester.Wait(0.6f);
  EXPECT_EQ(Battle().State().TeamRound, kOpponentSide);
}

TEST_F(BattleTest, SharksComeInPairsOfTurnsEveryTenthTurn) {
  BeginPlayersTurn();
  std::vector<int> sharkTurns;
  // The match opens on turn 1, so the first increase leads to turn 2. A turn without sharks is
  // left in WaitOnReachedRaft after OnReachRaft; any other wait state marks a shark turn. They
  // come as two turns in a row, 11 and 12, then 21 and 22.
  for (int turn = 2; turn <= 25; ++turn) {
    Battle().IncreaseGameRound();
    Battle().OnReachRaft();
    if (Battle().State()._WaitState != WaitState::WaitOnReachedRaft) sharkTurns.push_back(turn);
  }
  EXPECT_THAT(sharkTurns, testing::ElementsAre(11, 12, 21, 22));

  // The mark of a team attack must not outlast the shark, or it would carry over into a later
  // shot.
  Battle().SetShotWithTeamAttack(true);
  Battle().OnDestroyShark();
  m_Tester.Wait(1.1f);
  EXPECT_FALSE(Battle().State().m_ShotWithTeamAttack);
}

TEST_F(BattleTest, AnOpponentThatRunsOutOfTimeDoesNotFireLater) {
  BeginOpponentsTurn();
  Battle().SetTeamAttackState(kOpponentSide, true);
  Battle().TimerEnded();
  WaitForTurn(m_Tester);
  // A shot still pending from the lost turn would come within this wait and disturb the round or
  // the side to move.
  m_Tester.Wait(6.f);
  EXPECT_TRUE(IsPlayersMove());
  EXPECT_EQ(Battle().State().GameRound, 1);
}

TEST_F(BattleTest, AnOpponentLeftWithNobodyToAimAtLetsTheClockEndItsTurn) {
  BeginOpponentsTurn();
  // The crew may be struck down only once the opponent is allowed to act, so that it is left
  // without a target in the middle of its own turn.
  m_Tester.WaitUntil("the opponent's turn", [] { return !IsPlayersMove() && Battle().State().AttackState; });
  for (const Ref<CrewMember>& member : Battle().GetCrewMembers(kPlayerSide)) member->SetUnavoidableDamage(999.f);
  m_Tester.WaitUntil(
      "the result", [] { return Battle().IsResultIn(); }, 40.f);
  EXPECT_EQ(Locate::Player().WINSTREAKS, 0);
}

TEST_F(BattleTest, ATimedOutTeamAttackIsOwedAndDoesNotHangTheOpponents) {
  SetCareer(m_Tester, 9, 1);
  SailRaft(m_Tester, {2, 0, 15});
  StartBattle(m_Tester, {kPlayerSide, PremadeChoice{0, 0, 15}});
  WaitForTurn(m_Tester);
  Battle().SetTeamAttackState(kPlayerSide, true);
  // One member down leaves the opponent two. The player never fires here, so its turn runs out
  // with the team attack unused.
  Battle().TeamOf(kOpponentSide).Member(0)->SetUnavoidableDamage(999.f);
  Battle().FillUpAITeamAttack();

  m_Tester.WaitUntil(
      "the opponent's team attack", [] { return Battle().State().TeamAttackState[kOpponentSide]; }, 30.f);
  WaitForTurn(m_Tester);
  // Round 0 was the player's and round 1 the opponent's, so the player is back in round 2.
  // ControllerAllCrew shows that the unused team attack is still there.
  EXPECT_EQ(Battle().State().GameRound, 2);
  EXPECT_TRUE(Battle().State().ControllerAllCrew) << DescribeBattle();
}

TEST_F(BattleTest, ATapSelectsOnlyTheMemberThatItBothBeginsAndEndsOn) {
  BeginPlayersTurn();
  const auto pixelOf = [](int slot) { return PixelOf(*Battle().TeamOf(kPlayerSide).PlayersList[slot]); };
  // The drag begins on slot 0 and ends on slot 1, and must select neither: the index stays at 2.
  m_Tester.Drag(pixelOf(0), pixelOf(1));
  EXPECT_EQ(Battle().State().TeamPlayerIndex[kPlayerSide], 2);
  m_Tester.TapAt(pixelOf(0));
  EXPECT_EQ(Battle().State().TeamPlayerIndex[kPlayerSide], 0);
  EXPECT_TRUE(IsPlayersMove());
}

TEST_F(BattleTest, OnlyThePlayersFeatsScoreAndOnlyTheFirstHeadshotCounts) {
  BeginPlayersTurn();
  Battle().SpecialShot_Enum(kOpponentSide, kPlayerSide, Feat::RaftSink);
  Battle().SpecialShot_Enum(kPlayerSide, kPlayerSide, Feat::FirstHeadshot);
  Battle().SpecialShot_Enum(kPlayerSide, kOpponentSide, Feat::FirstHeadshot);
  // Nothing is scored while the round lasts; the points appear once IncreaseGameRound has run.
  EXPECT_EQ(Battle().State().ss_Score, 0);

  Battle().ReduceTeamHealth(kOpponentSide);
  Battle().ReduceTeamHealth(kPlayerSide);
  Battle().ReduceTeamHealth(kOpponentSide);
  Battle().IncreaseGameRound();
  EXPECT_EQ(Battle().State().ss_Score, 25);
}

TEST_F(BattleTest, APauseOutlastsTheFreezeOfAHit) {
  BeginPlayersTurn();
  MainCameraController::Instance().StartFreeze(0.f);
  m_Tester.Frame();
  EXPECT_LT(Time::Scale(), 1.f);
  // The pause begins while the freeze still holds the clock below 1. When the freeze ends it must
  // leave the zero alone, or the game would run on behind a pause.
  Time::SetScale(0.f);
  m_Tester.Wait(0.5f);
  EXPECT_EQ(Time::Scale(), 0.f);
}

TEST_F(BattleTest, ASunkHullEndsTheMatchWhichIsPaidOnceAndSaved) {
  BeginPlayersTurn();
  Battle().TeamOf(kOpponentSide).Hull()->SetDamage(99999.f, false);
  m_Tester.Run("fire 45 40");
  EXPECT_FALSE(WaitForTurn(m_Tester));
  // The sunk hull has already ended the match, so this is a second report of the same win. The
  // streak must stay at 1.
  Battle().OnGameEnded(true);
  m_Tester.Wait(20.f);
  EXPECT_EQ(Locate::Player().WINSTREAKS, 1);

  // After the restart the values have to come from what was saved. The career's count and the
  // stored key must agree.
  m_Tester.Restart();
  m_Tester.Frame();
  EXPECT_EQ(Career::FinishedMatches(), 3);
  EXPECT_EQ(Store().GetInt(MatchKeys::kMatchesPlayed), 3);
  EXPECT_EQ(WorldMapManager::Instance().AcquiredWin(), 1);
}

TEST_F(BattleTest, TheTutorialIsSavedAsFinishedTogetherWithItsResult) {
  BeginPlayersTurn();
  Locate::Player().UserVars.TutorialFinished = false;
  // Saving the unfinished state first means that a true value after the restart can come only from
  // the end of the match. One frame is all that the game gets to save it.
  GameManager::Instance().SaveRaftUserData();
  Battle().OnGameEnded(true);
  m_Tester.Frame();
  m_Tester.Restart();
  m_Tester.Frame();
  EXPECT_TRUE(Career::IsTutorialFinished());
}

TEST_F(BattleTest, TheMatchGoesOnWhenAMemberHasNowhereToWalk) {
  BeginPlayersTurn();
  const Ref<CrewMember> stray = Battle().TeamOf(kPlayerSide).Member(0);
  // The member's target is destroyed before the shot. Round 2 is reached after both sides have
  // moved, so neither turn may wait for this member forever.
  stray->GetCrewTargetPosition()->Destroy();
  m_Tester.Run("fire 45 40");
  WaitForRound(2);
  EXPECT_TRUE(WaitForTurn(m_Tester));
}

TEST_F(BattleTest, TheMatchGoesOnWhenARaftHasNoRoomLeftAndNothingToChop) {
  m_Tester.Run("career 4\n give-raft Wood \". . . .\" \". . . .\" \"0 1 2 .\"");
  BeginPlayersTurn();
  // Its home hangs in the air, and the raft offers no other place.
  const Ref<CrewMember> stray = Battle().TeamOf(kPlayerSide).Member(0);
  stray->SetCrewTargetPosition(stray->Object().Position2D() + Vec2(0.f, 3.f));
  Battle().TeamOf(kPlayerSide).Hull()->slotsUI.clear();
  m_Tester.Run("fire 45 40");
  WaitForRound(2);
  EXPECT_TRUE(WaitForTurn(m_Tester));
}

/// What two runs of one script could part on in a frame: which objects are shown and where, each member's
/// health, the player's purse, and where the shared random numbers stand.
std::uint64_t FrameDigest() {
  std::uint64_t digest = 14695981039346656037u;
  // Each step works on the digest so far, so the order of the values counts as well as the values.
  // The unsigned product wraps around, which is well defined.
  const auto mix = [&digest](std::uint64_t value) { digest = (digest ^ value) * 1099511628211u; };
  // Comparing bits makes the smallest drift visible, and even 0 and -0 differ.
  const auto mixFloat = [&mix](float value) { mix(std::bit_cast<std::uint32_t>(value)); };
  // The visitor calls itself, which needs a named type; a lambda declared with auto could not
  // refer to itself here.
  const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
    mix(object.IsActive());
    // A hidden object adds its flag alone, and its children are skipped because they are not shown
    // either.
    if (!object.IsActive()) return;
    const Vec2 at = object.Position2D();
    mixFloat(at.x);
    mixFloat(at.y);
    for (int child = 0; child < object.ChildCount(); ++child) visit(*object.Child(child));
  };
  const World& world = Service<World>();
  for (int root = 0; root < world.RootCount(); ++root) visit(world.Root(root));
  for (const Ref<CrewMember>& member : FindComponents<CrewMember>(Inactive::Include))
    mixFloat(member->GetPlayerHealth());
  mix(Locate::Player().SC());
  mix(Random::State());
  return digest;
}

TEST(BattleSeedTest, OneSeedAndOneScriptGiveOneRunFrameByFrame) {
  const auto play = [] {
    std::vector<std::uint64_t> frames;
    for (const auto& [seed, style] : {std::pair{7, Sparring::Style::Playful}, std::pair{8, Sparring::Style::Human}}) {
      Playtester tester({.seed = static_cast<std::uint64_t>(seed)});
      // The callback writes into frames by reference, so frames is declared outside the loop and
      // outlives the tester.
      tester.AfterEachFrame([&frames] { frames.push_back(FrameDigest()); });
      StartBattle(tester);
      Sparring(tester, style, seed).PlayMatch();
      frames.push_back(std::hash<std::string>{}(DescribeBattle()));
    }
    return frames;
  };
  const std::vector<std::uint64_t> first = play();
  const std::vector<std::uint64_t> second = play();
  // mismatch stops at the end of the shorter run. If the first has 100 equal entries and the
  // second 120, parted is 100 and passes, so the sizes are compared as well.
  const auto parted = std::ranges::mismatch(first, second).in1 - first.begin();
  EXPECT_EQ(parted, std::ssize(first)) << "the runs part at frame " << parted;
  EXPECT_EQ(first.size(), second.size());
}

}  // namespace
}  // namespace driftshot
