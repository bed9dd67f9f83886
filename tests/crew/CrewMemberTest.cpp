/*
 * Plays crew turns in a real match, from the drag through the shot to the handover. The fixture
 * waits until the player may aim; tests then hold or release a drag, or set the battle state
 * directly, and step frames until the result shows. Everything goes through the shared
 * BattleManager, whose active member changes with the turn, so a member that is needed later has
 * to be held on to before the turn passes.
 */
#include "crew/CrewMember.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "core/locale/LocaleManager.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/CrewSkins.hpp"
#include "crew/aiming/RubberBand.hpp"
#include "effects/placement/Callout.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "engine/text/WorldText.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

/// A real match, at the start of the player's first turn.
class CrewMemberTest : public GameTest {
 protected:
  CrewMemberTest() {
    SkipTo(Scenes::MainMenu);
    // An index far beyond the skins, stored before the battle scene creates its crew. The test of
    // missing skins relies on it.
    Store().SetInt(MatchKeys::SkinIndex(0), 9999);
    SkipTo(Scenes::PlayerVSAI);
    EXPECT_TRUE(Eventually(HasTurn));
    RunFor(1.f);
  }

  static BattleManager& Battle() { return BattleManager::Instance(); }
  static CrewMember& Active() { return *Battle().ActiveMember(); }
  static bool HasTurn() { return Battle().IsPlayersTurn() && Battle().State().AttackState && Active().canControll; }
  static bool TurnHasPassed() { return !Battle().IsPlayersTurn(); }

  static bool Eventually(const std::function<bool()>& condition, float seconds = 30.f) {
    // Checks the condition before each frame, so one that already holds costs no time. On a
    // timeout the last check decides, which lets tests also expect false to prove that something
    // does not happen for that long.
    for (float waited = 0.f; waited < seconds && !condition(); waited += kFrame) RunFrames();
    return condition();
  }

  /// Holds a drag that aims at 45 degrees, with about half the power.
  static void PullBack() {
    // The finger stays down afterwards, so the caller decides whether to release, move on or
    // interrupt the drag.
    Press({1100.f, 800.f});
    MoveBy({-330.f, -260.f});
    RunFor(1.f);
  }
};

TEST_F(CrewMemberTest, AShotFollowsItsDots) {
  PullBack();
  ASSERT_TRUE(Active().canFire);
  const Ref<CrewMemberHelper> helper = Active().GetHelper();
  // Read while the drag is still held, because the dots belong to the aim and the shot does not
  // exist yet.
  const Vec2 lastDot = helper->Dots.back()->Position2D();
  // In this mode no shot is nudged towards a hit, which would bend the comparison.
  Store().SetString(MatchKeys::kMode, "BossMatch");
  Release();

  ASSERT_TRUE(Eventually([] { return static_cast<bool>(Battle().State().m_CurrentProjectile); }));
  float nearest = 99.f;
  for (int frame = 0; frame < 60 && Battle().State().m_CurrentProjectile; ++frame, RunFrames()) {
    // The shot passes the dot between other frames, so the smallest distance over the flight
    // counts, not the one at the end.
    nearest = std::min(nearest, glm::distance(lastDot, Battle().State().m_CurrentProjectile->Position2D()));
  }
  EXPECT_LT(nearest, 0.15f);
}

TEST_F(CrewMemberTest, EvenTheSmallestCanShootOverAWallOneCellHigh) {
  Active().SetCharacterSprites(kDefaultAvatar);
  Build("Wall")
      .Layer(Layers::Raft)
      .With<BoxCollider>({.size = kCellSize, .isTrigger = true})
      .Spawn({.position = Active().Object().Position2D() + Vec2(kCellSize.x, 0.f)});
  const auto dotColor = [] { return Active().GetHelper()->Dots.front()->Get<SpriteRenderer>()->GetColor(); };

  PullBack();
  EXPECT_EQ(dotColor(), kWhite);
  // This takes the upward part of the drag from 260 to 60, and the flatter aim now runs into the
  // wall, which the dots show in red.
  MoveBy({0.f, 200.f});
  EXPECT_EQ(dotColor(), (Color{1.f, 0.f, 0.f}));
}

TEST_F(CrewMemberTest, TheOpponentsCheckFollowsAMachineGunsRoundsThroughItsSpread) {
  Active().GetHelper()->WeaponAbility = WeaponAbility::MachineGun;
  PullBack();
  const Ref<SceneObject> muzzle = Active().Muzzle();
  ASSERT_TRUE(muzzle);
  // Without the mate the way has to be clear, or the last check would prove nothing.
  ASSERT_FALSE(Active().IsAimBlockedNow());
  // Out of the straight probe's reach, but in the way of a round that leaves turned by 6.5 degrees.
  Build("Mate")
      .Layer(Layers::Character)
      .With<CircleCollider>({.radius = 0.15f, .isTrigger = true})
      .Spawn({.position = muzzle->Position2D() + 4.5f * Rotated(-muzzle->Up(), 6.5f)});
  // At 4.5 units a turn of 6.5 degrees shifts the mate by about 0.51, well over its radius of
  // 0.15, so the straight ray misses it.
  EXPECT_FALSE(Active().LaserRayState());
  EXPECT_TRUE(Active().IsAimBlockedNow());
}

TEST_F(CrewMemberTest, AHealerHealsAndItsTurnIsOverAtTheRelease) {
  Active().GetHelper()->WeaponAbility = WeaponAbility::Heal;
  Active().health = 100.f;
  PullBack();
  // The shot leaves half a second after the release, and the clock must not run out meanwhile.
  TurnTimerUI::Instance()->m_Timer = 0.1f;
  Release();
  // Healing happens at the release itself, before any frame has run and before there is a
  // projectile.
  EXPECT_EQ(Active().health, 112.f);
  EXPECT_FALSE(Battle().State().m_CurrentProjectile);
  EXPECT_FALSE(Battle().State().AttackState);
  RunFor(0.6f);
  // 0.6 seconds have passed with only 0.1 left on the clock, so the clock must have stood still
  // since the release.
  EXPECT_FALSE(Battle().State().m_TimerHasEnded);
  EXPECT_TRUE(Battle().State().m_CurrentProjectile);
}

TEST_F(CrewMemberTest, AShortDragOrOneTowardsTheEnemyFiresNothing) {
  // The first drag is only about 45 pixels long. The second is long enough but points to the other
  // side, so length alone must not arm a shot.
  Drag({1100.f, 800.f}, {-40.f, -20.f});
  Drag({1100.f, 800.f}, {400.f, -200.f});
  RunFor(1.f);
  EXPECT_TRUE(HasTurn());
  EXPECT_FALSE(FindComponent<RubberBand>());
}

TEST_F(CrewMemberTest, ADragWhoseReleaseIsHiddenByAWindowIsDropped) {
  PullBack();
  // The window comes up with the finger still down, so the member never gets to handle the release
  // and has to drop the aim by itself.
  Battle().SetAimingOnWindowsUIEnable(true);
  Release();
  RunFrames(2);
  EXPECT_FALSE(Active().canFire);
  EXPECT_FALSE(FindComponent<RubberBand>());
}

TEST_F(CrewMemberTest, AShotWithoutAWeaponStillEndsTheTurn) {
  PullBack();
  Active().StopAiming();
  // No frame runs between the two calls, so the weapon is gone by the time the delayed shot is
  // due.
  Active().RemoveWeapon();
  EXPECT_TRUE(Eventually(TurnHasPassed, 3.f));
}

TEST_F(CrewMemberTest, TheLessonsFixedShotReachesTheOtherRaftWhateverTheDrag) {
  Battle().SetPlayerFixedAim(true);
  Battle().SetFixedShooting(BattleManager::FixedProjectileType::B_Rocket);
  // This drag points elsewhere than the lesson's shot, so a hit on the right deck shows that the
  // drag was ignored.
  Drag({1100.f, 800.f}, {-200.f, 100.f});
  // The rocket is awaited before its blast, each with its own limit, so a failure tells whether
  // the launch or the flight went wrong.
  ASSERT_TRUE(Eventually([] { return static_cast<bool>(FindObject("Rocket(Clone)")); }, 1.f));
  ASSERT_TRUE(Eventually([] { return static_cast<bool>(FindObject("RocketBlast(Clone)")); }, 5.f));
  EXPECT_NEAR(FindObject("RocketBlast(Clone)")->Position2D().x, kRightDeck.x, 3.f);
  EXPECT_TRUE(Eventually(TurnHasPassed));
}

TEST_F(CrewMemberTest, FiringWardsOffAHitButNotTheSea) {
  const Ref<CrewMember> member = Active();
  member->SetFireSequence(true);
  member->SetDamage(30.f);
  // The fire sequence makes the member immune to this blow, so none of the 30 is taken.
  EXPECT_EQ(member->health, member->maxHealth);

  member->Object().SetPosition(Vec2(0.f, 1.f));
  EXPECT_TRUE(Eventually([&] { return member->isDead; }, 2.f));
  // One of three members is lost, and the sea counts although the fire sequence is still on.
  EXPECT_EQ(Battle().TeamOf(kPlayerSide).TeamHealth, 2);
}

TEST_F(CrewMemberTest, AMemberThatWasThrownWalksHomeBeforeTheNextTurn) {
  const Ref<CrewMember> victim = Battle().GetCrewMembers(kOpponentSide).front();
  victim->SetDamage(30.f, victim->Object().Position2D() - Vec2(0.2f, 0.f), false, 1, 60.f);
  RunFor(1.5f);
  // Makes sure that the throw really moved the member; otherwise the check after the turn change
  // would pass for nothing.
  ASSERT_TRUE(victim->IsOutOfPosition());

  Battle().TimerEnded();
  // The opponent's attack state only counts once the turn has passed, and by then the victim must
  // be back.
  ASSERT_TRUE(Eventually([] { return TurnHasPassed() && Battle().State().AttackState; }));
  EXPECT_FALSE(victim->IsOutOfPosition());
}

TEST_F(CrewMemberTest, AnArrivingMemberStandsOnItsLastPointAndSoInPosition) {
  CrewMember& member = *Battle().GetCrewMembers(kOpponentSide).front();
  const Vec2 home = member.Object().Position2D();
  // Paths are stored with the destination first, so index 0 is the last point, and the member has
  // one unit left to walk.
  member.m_NodePath = {home, home - Vec2(1.f, 0.f)};
  member.m_NodePathIndex = 0;
  member.Object().SetPosition(home - Vec2(1.f, 0.f));
  member.StartWalking(CrewMember::WalkType::ReturnToPosition);
  ASSERT_TRUE(Eventually([&] { return !member.isWalking; }, 2.f));
  // Compared exactly: the member has to be put on the point, not left a fraction of a step away.
  EXPECT_EQ(member.Object().Position2D().x, home.x);
  EXPECT_FALSE(member.IsOutOfPosition());
}

TEST_F(CrewMemberTest, AMemberWhoseMarkerIsGoneDoesNotHoldTheMatchUp) {
  // Both sides lose a marker, so the wait for walkers is tried on the way to the opponent's turn
  // and on the way back.
  for (const int side : kBothSides) Battle().GetCrewMembers(side).front()->GetCrewTargetPosition()->Destroy();
  PullBack();
  Release();
  ASSERT_TRUE(Eventually(TurnHasPassed));
  EXPECT_TRUE(Eventually(HasTurn));
}

TEST_F(CrewMemberTest, EveryAbilityHasATagInThePlayersLanguage) {
  const auto tagOf = [](WeaponAbility ability) {
    Active().GetHelper()->WeaponAbility = ability;
    // Taking control writes the tag anew, so the ability has to be set first.
    Active().ControllPlayerState(true);
    return Active()._WeaponName->Text();
  };
  // The position in this list is the numeric value of the ability, so it must keep the order of
  // the enum.
  const std::array tags{"", "Crew Dmg+", "2 shots", "Raft Dmg+", "MG", "Shield", "Heal", "Laser"};
  for (int i = 0; i < std::ssize(tags); ++i) EXPECT_EQ(tagOf(static_cast<WeaponAbility>(i)), tags[i]);
  LocaleManager::SetLocaleLanguage(static_cast<int>(LocaleManager::LanguagesType::German));
  EXPECT_EQ(tagOf(WeaponAbility::Shield), "Schild");
}

TEST_F(CrewMemberTest, TheWordsAndNumbersOfOneBlowDoNotCoverEachOther) {
  int hits = 0;
  for (const auto member : Battle().GetCrewMembers(kPlayerSide)) {
    // Only the first blow is a headshot, and the hit numbers run 1, 2, 3, so a single word for the
    // third is expected.
    member->SetDamage(10.f, Vec2(0.f), hits == 0, hits + 1);
    ++hits;
    for (int i = 0; i < 2; ++i) BattleManager::ShowFloatDamage(Active().Object().Position2D(), 10.f, false);
  }
  RunFor(0.4f);

  std::vector<Rect> places;
  std::vector<std::string> words;
  for (const auto callout : FindComponents<Callout>()) {
    const Rect place = Rect::Around(callout->Object().Position2D(), callout->Text->Layout().Bounds().Size());
    for (const Rect& other : places) EXPECT_FALSE(place.Overlaps(other)) << callout->Text->Text();
    places.push_back(place);
    if (callout->Text->Text() != "-10") words.push_back(callout->Text->Text());
  }
  // Three members with two numbers each make six, plus the two words.
  EXPECT_EQ(places.size(), 8u);
  EXPECT_THAT(words, testing::UnorderedElementsAre("Headshot!", "Triple hit!"));
}

TEST_F(CrewMemberTest, ASwapWithoutAWayStillGivesTheTurnBack) {
  Battle().SetAttackState(false);
  Active().ControllPlayerState(false);
  // No path was prepared, so the walk has to end at once and restore both the attack state and the
  // control taken away above.
  Active().StartWalking(CrewMember::WalkType::SwapPosition);
  RunFrames(2);
  EXPECT_TRUE(HasTurn());
}

TEST_F(CrewMemberTest, AnOpponentThatRunsOutOfTimeNeverFires) {
  Battle().TimerEnded();
  // Waits until the opponent is in the middle of aiming, so that the second TimerEnded has a
  // pending shot to cancel.
  ASSERT_TRUE(Eventually([] { return TurnHasPassed() && Active().aimState; }));
  Battle().TimerEnded();
  EXPECT_FALSE(Eventually([] { return Battle().State().m_MaxProjectiles > 0; }, 8.f));
}

TEST_F(CrewMemberTest, AcidBitesWhenItsTurnsHavePassed) {
  Active().SetTimedDamage(20.f, 2);
  EXPECT_EQ(Active().CheckForTimedDamage(), (std::array{false, false}));
  // The first flag says that damage struck, the second that it killed. Here 20 comes off 120 and
  // leaves 100; the later 100 leaves nothing.
  EXPECT_EQ(Active().CheckForTimedDamage(), (std::array{true, false}));
  EXPECT_EQ(Active().health, 100.f);
  Active().SetTimedDamage(100.f, 1);
  EXPECT_EQ(Active().CheckForTimedDamage(), (std::array{true, true}));
}

TEST_F(CrewMemberTest, ASkinThatDoesNotExistBecomesTheHeros) {
  const auto opponents = Battle().GetCrewMembers(kOpponentSide);
  // This member got its skin from the index stored by the fixture, the active one gets an unknown
  // name; both must end with the default avatar.
  const auto stored = *std::ranges::find(opponents, 0, [](Ref<CrewMember> member) { return member->m_CrewID; });
  Active().SetCharacterSprites("CHAR_SKIN_GONE");
  for (const Ref<CrewMember> member : {stored, Battle().ActiveMember()}) {
    EXPECT_EQ(member->SkinParts.back()->GetSprite().Path(), CrewSkinSprites(kDefaultAvatar).back().Path());
  }
}

}  // namespace
}  // namespace driftshot
