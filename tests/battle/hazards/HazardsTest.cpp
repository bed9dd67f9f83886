/*
 * Sets hazards and gifts loose in a match through script commands and checks that play always
 * finds its way back to a turn. Barrels and boxes are reached through the references in the battle
 * state, and some tests move them or the projectile directly so that a hit does not depend on aim.
 * The offers stop the clock, so those tests also follow the time scale and the round. Wind, the
 * gift carriers and the pyramid battle are driven through their own components.
 */
#include <gtest/gtest.h>

#include "battle/BattleManager.hpp"
#include "battle/hazards/BarrelExplosiveControler.hpp"
#include "battle/pyramid/PyramidWarManager.hpp"
#include "battle/screen/widgets/WindController.hpp"
#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/physics/Body.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Playtester.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "raft/Raft.hpp"
#include "scenes/battle/PyramidScene.hpp"
#include "windows/gifts/GiftDelivery.hpp"
#include "windows/gifts/GiftHolder.hpp"

namespace driftshot {
namespace {

class HazardsTest : public testing::Test {
 protected:
  static BattleManager& Battle() { return BattleManager::Instance(); }

  void Play(std::string_view script) { m_Tester.Run(script); }
  // Starts a new match on every call, which lets a test loop over careers or answers with one
  // tester.
  void BeginMatch(int matches) { Play("career " + std::to_string(matches) + "\n battle player 1 1 1\n wait-turn"); }

  Playtester m_Tester;
};

TEST_F(HazardsTest, ABarrelStrikesOnceAndPassesTheTurnWhereverItFalls) {
  enum Fate { kOnRaft, kInSea, kNeverLands };
  for (const Fate fate : {kOnRaft, kInSea, kNeverLands}) {
    SCOPED_TRACE(fate);
    BeginMatch(8);
    Play("bring-barrel opponent");
    const Ref<BarrelExplosiveControler> barrel = Battle().State().m_BarrelRight->Get<BarrelExplosiveControler>();
    // Each fate departs from the default fall onto the raft: a shift of 9 to the left puts the
    // barrel over the sea, and without gravity it hangs where it is.
    if (fate == kInSea) barrel->Barrel->Translate({-9.f, 0.f});
    if (fate == kNeverLands) barrel->Barrel->Get<Body>()->SetGravityScale(0.f);
    const Raft& hull = *Battle().TeamOf(kOpponentSide).Hull();

    // With the turn clock stopped, the change of turn at the end can be put down to the barrel.
    Battle().StopTurnCounter();
    barrel->HitBalloons();
    barrel->HitBarrel();
    // The blast has to come within 5.1 even for the barrel that never lands, so it cannot depend
    // on a contact.
    m_Tester.WaitFor("DynamiteBlast", 5.1f);
    const float health = hull.hp;
    // A second strike after the blast must take nothing more from the hull.
    barrel->HitTarget();
    EXPECT_EQ(hull.hp, health);
    EXPECT_EQ(health < hull.maxHp, fate == kOnRaft);
    EXPECT_FALSE(barrel->m_HitBarrel);
    Play("wait-for \"text:Enemy Turn\" 8\n wait-gone ExplosiveBarrel");
  }
}

TEST_F(HazardsTest, AVolleyThatMeetsBothBarrelsPassesTheTurnOnce) {
  BeginMatch(8);
  Play("bring-barrel player\n bring-barrel opponent\n wait 2\n fire 30 70");
  m_Tester.WaitUntil("the shot", [] { return !!Battle().State().m_CurrentProjectile; });
  m_Tester.Wait(0.5f);
  // The projectile is held here because the barrel's hit may change which one the state calls
  // current.
  const Ref<SceneObject> straggler = Battle().State().m_CurrentProjectile;

  Battle().State().m_BarrelLeft->Get<BarrelExplosiveControler>()->HitBarrel();
  straggler->SetPosition(Battle().State().m_BarrelRight->Position2D());
  m_Tester.Wait(1.f);
  // Two passes would hand the turn back to the player, so the opponent's side proves that there
  // was one.
  EXPECT_EQ(Battle().State().TeamRound, kOpponentSide);
}

TEST_F(HazardsTest, ABoxWithCurrencyLeadsThroughItsOffersBackToPlay) {
  BeginMatch(4);
  Play("bring-box 250\n wait 4\n fire-at MysteryBox\n wait-for GiftOffer");
  Play("expect GiftOffer \"Team Attack\"\n tap PositiveButton\n wait-for \"text:One More\"\n wait 0.3");
  Play("tap PositiveButton\n wait-for text:250\n wait 0.3\n expect-no GiftOffer/NegativeButton\n tap PositiveButton");
  // Taking the last offer does not start the clock at once; time still stands while the window is
  // closing.
  EXPECT_EQ(Time::Scale(), 0.f);
  Play("wait-gone GiftOffer\n wait-round 1");
  EXPECT_FALSE(Battle().State().m_FloatingMysteryBox);
}

TEST_F(HazardsTest, APlayerWithSomeChargeIsOfferedTheCurrencyFirst) {
  // The charge is given before the match, and it turns the order round: 250 comes first here,
  // where the test above began with the team attack.
  Play("career 4\n charge-team-attack\n battle player 1 1 1\n wait-turn");
  Play("bring-box 250\n wait 4\n fire-at MysteryBox\n wait-for GiftOffer\n expect GiftOffer 250");
  Play("tap PositiveButton\n wait-gone GiftOffer\n wait-round 1");
}

TEST_F(HazardsTest, ALoneSurvivorKeepsTheBoxsTeamAttack) {
  BeginMatch(4);
  Play("bring-box\n wait 4\n fire-at MysteryBox\n wait-for GiftOffer");
  // The team is cut to one while the offer is open. A team attack takes two, so the gift stays in
  // the bar, which reads full.
  Battle().TeamOf(kPlayerSide).TeamHealth = 1;
  Play("tap PositiveButton\n wait-gone GiftOffer");
  EXPECT_EQ(GameManager::Instance().GetSpecialShotFillAmount(), 1.f);
}

TEST_F(HazardsTest, EveryWayOfDecliningTheBoxResumesPlay) {
  // The last answer is a tap near the left edge of the screen instead of on a button.
  for (const char* answer : {"tap GiftOffer/NegativeButton", "tap GiftOffer/ExitButton", "tap 3%,50%"}) {
    SCOPED_TRACE(answer);
    BeginMatch(4);
    Play("bring-box\n wait 4\n fire-at MysteryBox\n wait-for GiftOffer\n wait 0.3");
    EXPECT_EQ(Time::Scale(), 0.f);
    Play(answer);
    Play("wait-gone GiftOffer\n wait-round 1");
    EXPECT_FALSE(Battle().State().m_FloatingMysteryBox);
  }
}

TEST_F(HazardsTest, TheOpponentsHitChargesItsTeamAttackAndSinksTheBox) {
  BeginMatch(4);
  Play("bring-box\n fire 45 100\n wait-round 1");
  // Waits for the opponent's projectile to pass x = 5 and then brings the box to it. The hit must
  // charge the opponent and open no offer for the player.
  m_Tester.WaitUntil("its shot", [] {
    return Battle().State().m_CurrentProjectile && Battle().State().m_CurrentProjectile->Position().x < 5.f;
  });
  Battle().State().m_FloatingMysteryBox->SetPosition(Battle().State().m_CurrentProjectile->Position2D());
  m_Tester.Wait(0.1f);
  EXPECT_EQ(Battle().State().m_AiTeamAttackScore, 2080.f);
  EXPECT_EQ(Locate::Player().UserVars.NextMatchMysteryBoxChance, 0.3f);
  Play("expect-no GiftOffer\n wait-gone MysteryBox");
}

TEST_F(HazardsTest, NoBoxBreaksIntoTheLessonsOfTheSecondMatch) {
  for (const int matches : {1, 2}) {
    BeginMatch(matches);
    // A chance of 1 takes luck out of it, so the match count alone decides whether the box
    // appears: none at 1, one at 2.
    Locate::Player().UserVars.NextMatchMysteryBoxChance = 1.f;
    Battle().SetMysteryBoxShouldAppear(true);
    Battle().SetTeamRound(kOpponentSide);
    Battle().SetCurrentProjectile(nullptr);
    EXPECT_EQ(static_cast<bool>(Battle().State().m_FloatingMysteryBox), matches > 1) << matches;
  }
}

TEST_F(HazardsTest, WindComesFromTheEleventhMatchAndNeverFromAWeightOfZero) {
  using enum WindController::WindDirection;
  for (const int matches : {10, 11}) {
    BeginMatch(matches);
    WindController& wind = *FindComponent<WindController>();
    // The last number of each entry is its weight. North has 0 of the total of 4; if weights were
    // ignored, 50 draws would almost surely turn it up. West and East share the power 10, so the
    // checks below hold whichever was drawn last.
    wind._WindData = {{West, 10, 1}, {North, 5, 0}, {East, 10, 3}};
    for (int draw = 0; draw < 50; ++draw) {
      wind.ChangeWind();
      EXPECT_NE(wind.CurWindDirection, North);
    }
    EXPECT_EQ(wind.CurWindPower, matches == 10 ? 0 : 10);
    EXPECT_EQ(wind.WindPowerArrows[1]->ActiveSelf(), matches == 11);
    EXPECT_FALSE(wind.WindPowerArrows[2]->ActiveSelf());
  }
}

TEST_F(HazardsTest, OnlyACarrierThatGetsAwayStartsThePause) {
  Play("come-home");
  GiftDelivery& delivery = *FindComponent<GiftDelivery>();
  const auto send = [&](GiftHolder& carrier) {
    delivery.m_SequenceStarted = true;
    delivery.m_IsSeagull = &carrier == delivery.Seagull.Get();
    carrier.Object().SetActive(true);
    carrier.StartMoving();
    m_Tester.Wait(4.f);
  };

  // The caught seagull must come before the shark: the shark sets the flag, and nothing here
  // clears it again.
  send(*delivery.Seagull);
  m_Tester.TapAt(PixelOf(*m_Tester.WaitFor("GiftSeagull/TouchArea")));
  Play("wait-for \"text:Nice Catch\"\n tap GiftOffer/PositiveButton\n wait-gone GiftOffer\n wait-gone GiftSeagull");
  EXPECT_FALSE(delivery.m_StartReAppearCounter);

  send(*delivery.Shark);
  Play("wait-gone GiftShark 30");
  EXPECT_TRUE(delivery.m_StartReAppearCounter);
}

TEST_F(HazardsTest, PyramidVolleysAlternateUntilTheOpponentIsDown) {
  Play("come-home");
  Service<World>().UnloadScene();
  const PyramidWarManager& war = *PyramidScene().Spawn()->Get<PyramidWarManager>();
  const auto awaitTurn = [&] {
    m_Tester.WaitUntil(
        "the turn", [&] { return war.GameIsOver || (war.CanAttack && war.TeamRound == kPlayerSide); }, 30.f);
  };

  // The comma runs awaitTurn before GameIsOver is read, so a match that ends during the wait gets
  // no further volley. At 12 the loop stops without waiting.
  for (int volley = 0; volley < 12 && (awaitTurn(), !war.GameIsOver); ++volley) {
    EXPECT_EQ(war.RoundCOunter, volley);
    for (const Ref<CrewMember>& member : war._Teams[kPlayerSide].CrewMembers) {
      // Restoring health before each volley keeps the player's crew standing. Members that are
      // gone are skipped.
      if (member) member->health = 1000.f;
    }
    // The end of the drag cycles through 52, 51, 50 and 49 percent, so the volleys do not all fly
    // alike; volley 5, for example, ends at 51.
    m_Tester.Drag(m_Tester.Locate("60%,40%"), m_Tester.Locate(std::to_string(52 - volley % 4) + "%,52%"));
  }
  EXPECT_TRUE(war.GameIsOver);
  m_Tester.WaitFor("text:Victory");
}

}  // namespace

}  // namespace driftshot
