/*
 * Throws real projectiles in a running match and measures what crew, raft pieces, shields and the
 * turn's count of awaited shots make of them. The fixture fixes the number of finished matches,
 * because the first few change the damage, and awaits far more shots than any test throws. Some
 * tests call the damage methods directly to leave flight and aim out of the result; others let
 * physics bring about the contact. Abilities are read from the shooter's helper, so they have to
 * be set before the hit.
 */
#include "crew/weapons/Projectile.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/weapons/ShieldController.hpp"
#include "crew/weapons/WeaponAbilityManager.hpp"
#include "data/facade/GameServiceController.hpp"
#include "engine/physics/Body.hpp"
#include "engine/scene/World.hpp"
#include "raft/Raft.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

using Element = Weapon::WeaponType;

// Late enough for neither the decisive first match nor the gentle third one to change the damage.
constexpr int kOrdinaryMatch = 5;
/// So many more projectiles are awaited that no test's shot ends the turn.
constexpr int kAwaited = 100;
constexpr Vec2 kOpenAir{0.f, 8.f};

class ProjectileTest : public GameTest {
 protected:
  ProjectileTest() {
    SkipTo(Scenes::PlayerVSAI);
    RunFor(1.5f);
    SetFinishedMatches(kOrdinaryMatch);
    Battle().SetMaxTargets(kAwaited);
  }

  static BattleManager& Battle() { return BattleManager::Instance(); }
  static CrewMember& MemberOf(int side) { return *Battle().GetCrewMembers(side).front(); }
  static void SetFinishedMatches(int count) { Game().GameServiceClr->GetPlayStatistics()->TotalMatch = count; }
  // Each finished shot lowers the awaited count by one. A split raises it, so the result can be
  // negative for a while.
  static int Reports() { return kAwaited - Battle().State().m_MaxProjectiles; }

  // The prefabs must be in the order of the element enum.
  static const Template& Ball(Element element) { return Templates().ProjectileBallsPrefabs[static_cast<int>(element)]; }

  static Ref<Projectile> Throw(const Template& shot, Vec2 from, Vec2 velocity = Vec2(0.f), int side = kPlayerSide) {
    const auto projectile = shot.Instantiate({.position = from})->Get<Projectile>();
    projectile->SetupProjectile(MemberOf(side), 0.f, false, false, Vec2(0.f));
    // Set after the setup, which got no power, so the shot moves with exactly this velocity, or
    // just falls when it is zero.
    projectile->m_Rigidbody->SetVelocity(velocity);
    return projectile;
  }

  /// Drops a shot on a piece that floats in the open with that much health, and answers what the piece lost.
  static float DropOnPiece(const Template& shot, float health) {
    const auto piece = Templates().Box_Wood_1x1.Instantiate({.position = kOpenAir})->Get<Raft>();
    piece->hp = piece->maxHp = health;
    piece->TeamIndex = kOpponentSide;
    piece->shipHull = Battle().TeamOf(kOpponentSide).Hull();
    // One unit at a speed of 6 takes about 0.17 seconds, so the 0.3 below cover the hit.
    const auto projectile = Throw(shot, kOpenAir + Vec2(0.f, 1.f), {0.f, -6.f});
    RunFor(0.3f);
    // A destroyed piece may be gone already, and it counts as having lost all its health. Damage
    // beyond that does not show.
    const float lost = piece && !piece->isDestroyed ? health - piece->hp : health;
    if (piece) piece->Object().Destroy();
    if (projectile) projectile->Object().Destroy();
    // Lets the removals take effect, as the next drop uses the same place.
    RunFrames();
    return lost;
  }
};

TEST_F(ProjectileTest, CrewDamageFollowsHeadshotsAbilitiesAndTheFirstMatches) {
  const struct {
    const char* what;
    int side, matches;
    WeaponAbility ability;
    Template shot;
    // A hit 0.1 below the middle is a body hit, 0.1 above it a headshot: 30 * 1.6 is 48, and
    // double power makes it 96. The glove keeps its 55 under double power, and the gentle match
    // halves it to 27.5, rounded to 28. The decisive shot takes the full 120.
    float height, damage;
  } cases[] = {
      {"body", kPlayerSide, kOrdinaryMatch, WeaponAbility::Normal, Ball(Element::Ball), -0.1f, 30.f},
      {"head", kPlayerSide, kOrdinaryMatch, WeaponAbility::Normal, Ball(Element::Ball), 0.1f, 48.f},
      {"double power", kPlayerSide, kOrdinaryMatch, WeaponAbility::PowerX2, Ball(Element::Ball), 0.1f, 96.f},
      {"no double for boosters", kPlayerSide, kOrdinaryMatch, WeaponAbility::PowerX2,
       Templates().ReturnProjectilePrefab("GLOVE"), -0.1f, 55.f},
      {"gentle third match", kOpponentSide, 3, WeaponAbility::Normal, Templates().ReturnProjectilePrefab("GLOVE"),
       -0.1f, 28.f},
      {"not gentle for the player", kPlayerSide, 3, WeaponAbility::Normal, Ball(Element::Ball), -0.1f, 30.f},
      {"not decisive for the opponent", kOpponentSide, 1, WeaponAbility::Normal, Ball(Element::Ball), -0.1f, 30.f},
      {"decisive first match", kPlayerSide, 1, WeaponAbility::Normal, Ball(Element::Ball), -0.1f, 120.f},
  };
  for (const auto& hit : cases) {
    SetFinishedMatches(hit.matches);
    MemberOf(hit.side).GetHelper()->WeaponAbility = hit.ability;
    CrewMember& target = MemberOf(OtherSide(hit.side));
    // All cases for a side share one target, so each has to start from full health.
    target.health = target.maxHealth;
    Throw(hit.shot, target.Object().Position2D() + Vec2(0.f, hit.height), {}, hit.side)->CharacterDamage(target);
    EXPECT_EQ(target.maxHealth - target.health, hit.damage) << hit.what;
  }
}

TEST_F(ProjectileTest, ABlastKnowsNoHeadshotsButTheFirstMatchesStillCount) {
  const struct {
    const char* what;
    int side, matches;
    const char* booster;
    float health, damage;
  } cases[] = {
      {"rocket over the head", kPlayerSide, kOrdinaryMatch, "ROCKET", 120.f, 50.f},
      {"gentle third match", kOpponentSide, 3, "GRENADE", 120.f, 20.f},
      {"decisive first match takes what is left", kPlayerSide, 1, "ROCKET", 70.f, 70.f},
  };
  // Each case puts its target four units further along, away from the one before.
  float apart = 0.f;
  for (const auto& blast : cases) {
    SetFinishedMatches(blast.matches);
    CrewMember& target = MemberOf(OtherSide(blast.side));
    target.health = blast.health;
    // Alone in the air, so that nothing else in the blast uses the first match's rule up.
    target.Object().SetPosition(kOpenAir + Vec2(apart += 4.f, 0.f));
    // Physics has to take in the new position before the blast looks for members around it.
    RunFrames();
    // A ball this far above the middle would be a headshot, yet the rocket stays at its plain 50.
    const Vec2 overhead = target.Object().Position2D() + Vec2(0.f, 0.3f);
    Throw(Templates().ReturnProjectilePrefab(blast.booster), overhead, {}, blast.side)->AoeDamageCalculation();
    // In the decisive case the rocket's 50 becomes the whole 70 that the target has left.
    EXPECT_EQ(blast.health - target.health, blast.damage) << blast.what;
  }
}

TEST_F(ProjectileTest, RaftDamageFollowsMaterialAbilityAndTheHammer) {
  EXPECT_EQ(DropOnPiece(Ball(Element::Fire), 200.f), 45.f);
  EXPECT_EQ(DropOnPiece(Templates().ReturnProjectilePrefab("HAMMER"), 200.f), 200.f);
  // Stays set for the rest of the test, which is why the hammer and the plain fire ball come
  // first.
  MemberOf(kPlayerSide).GetHelper()->WeaponAbility = WeaponAbility::RaftDamageX2;
  EXPECT_EQ(DropOnPiece(Ball(Element::Fire), 200.f), 90.f);
  SetFinishedMatches(1);
  EXPECT_EQ(DropOnPiece(Ball(Element::Ball), 100.f), 100.f);
}

TEST_F(ProjectileTest, FireSpreadsToBothSidesAndAcidOnlyBehind) {
  const auto crew = Battle().GetCrewMembers(kOpponentSide);
  const auto losses = [&](Element element) {
    for (int i = 0; i < 3; ++i) {
      crew[i]->health = crew[i]->maxHealth;
      // The members stand at -1, 0 and 1 around the middle, so the losses read from left to right.
      crew[i]->Object().SetPosition(kOpenAir + Vec2(i - 1.f, 0.f));
    }
    RunFrames();
    // The player shoots from the left, so behind the struck member means to its right.
    Battle().SetTeamRound(kPlayerSide);
    const auto ball = Throw(Ball(element), crew[1]->Object().Position2D() - Vec2(0.f, 0.1f));
    ball->CharacterDamage(*crew[1]);
    // Takes the ball out so that it cannot touch anyone again.
    ball->Object().SetActive(false);
    std::vector<float> lost;
    for (const auto member : crew) lost.push_back(member->maxHealth - member->health);
    return lost;
  };
  // Acid spares the member in front of the one hit, while fire reaches both neighbours.
  EXPECT_THAT(losses(Element::Acid), testing::ElementsAre(0.f, 25.f, 25.f));
  // The member that was hit also carries one delayed blow for a later turn.
  EXPECT_EQ(crew[1]->m_TimedDamage.size(), 1u);
  EXPECT_THAT(losses(Element::Fire), testing::ElementsAre(30.f, 30.f, 30.f));
}

TEST_F(ProjectileTest, TheOpponentsFriendlyFireEarnsThePlayerNothing) {
  CrewMember& victim = MemberOf(kOpponentSide);
  const auto before = Battle().State().ss_Score;
  Throw(Ball(Element::Ball), victim.Object().Position2D(), {}, kOpponentSide)->CharacterDamage(victim);
  // The damage itself must still count, or the unchanged score would prove nothing.
  EXPECT_LT(victim.health, victim.maxHealth);
  EXPECT_EQ(Battle().State().ss_Score, before);
}

TEST_F(ProjectileTest, ReportsOnceWhenItMeetsSeaAndBoundaryTogetherEvenAfterDropping) {
  // The place touches sea and boundary at once, and the shot is dropped beforehand, so up to three
  // reasons to report meet in one projectile.
  Throw(Ball(Element::Ball), {27.f, -1.f})->DropProjectile();
  RunFor(1.f);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(ProjectileTest, ASplitBallAndItsCopiesEachReportEvenWithoutTheirShooter) {
  const auto ball = Throw(Templates().ReturnProjectilePrefab("BALLSBALL"), kOpenAir);
  MemberOf(kPlayerSide).Object().Destroy();
  RunFrames();
  // The tap comes after the shooter is gone, so splitting must not need it.
  ball->EventsList.OnTapEvent.Invoke();
  EXPECT_EQ(FindComponents<Projectile>().size(), 3u);
  // The two copies raise the awaited shots from 100 to 102. Once all three have reported, 99 are
  // left, which makes 1.
  EXPECT_EQ(Reports(), -2);
  RunFor(2.f);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(ProjectileTest, AShieldOnlyDeflectsItsOwnElementButAnyShotShattersIt) {
  for (const Element element : {Element::Fire, Element::Canon}) {
    const Vec2 place{11.f, 8.f};
    const auto shield =
        WeaponAbilityManager::Instance().Shield_Fire.Instantiate({.position = place})->Get<ShieldController>();
    // Gives the shield time to come up before the ball is thrown at it.
    RunFor(0.6f);
    const auto ball = Throw(Ball(element), place - Vec2(1.2f, 0.f), {8.f, 0.f});
    RunFor(0.1f);
    // Fire has to come back from the fire shield, while the other element keeps flying to the
    // right.
    EXPECT_EQ(ball->m_Rigidbody->Velocity().x < 0.f, element == Element::Fire);
    ball->Object().Destroy();

    // Starts the shattering directly: first the collider goes, then the whole object, which
    // empties the reference.
    shield->DisableCollider();
    RunFor(0.6f);
    EXPECT_FALSE(shield->ShieldCollider->Enabled());
    RunFor(1.f);
    EXPECT_FALSE(shield);
  }
}

TEST_F(ProjectileTest, AnEmptyBoosterSlotFiresTheWeaponsOwnBall) {
  Player().UserVars.EquipedBoosters = {};
  // Selects the first booster slot, which was just emptied, so the lookup fails with an empty ID
  // and the weapon falls back on its own ball.
  BattleControls().SetActionButtonIndex(InGameControlsComponent::kFirstBoosterAction);
  const auto weapon = Templates().CrewWeapons[0].Instantiate({.position = kOpenAir})->Get<Weapon>();
  weapon->Fire(10.f, kPlayerSide, 45.f, false, false, Vec2(0.f), MemberOf(kPlayerSide), true);
  EXPECT_TRUE(FindObject("TennisBall(Clone)"));
  // The warning ends right after the colon because the ID is empty.
  EXPECT_THAT(TakeWarnings(), testing::Contains("Couldn't find any booster with ID: "));
}

}  // namespace
}  // namespace driftshot
