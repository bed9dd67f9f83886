/*
 * Checks the aiming preview of a weapon by aiming it from a fixed muzzle, spawning small box
 * colliders along or beside the sampled path and asking the preview what it sees. Aim has to come
 * first, because obstacles are mostly placed at entries of Points, PointsLeft and PointsRight,
 * which follow from the power. Obstacles stay for the rest of a test, so later expectations hold
 * with the earlier boxes still there.
 */
#include "crew/weapons/WeaponTrajectory.hpp"

#include "core/Layers.hpp"
#include "engine/physics/Collider.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

class WeaponTrajectoryTest : public EngineTest {
 protected:
  /// From the origin at 45 degrees.
  void Aim(float power) { preview->UpdateTrajectory(muzzle, power, Vec2(0.f)); }

  static Ref<SceneObject> Place(int layer, Vec2 position, Vec2 size = Vec2(0.1f)) {
    return Build("Obstacle").Layer(layer).At(position).With<BoxCollider>({.size = size}).Spawn();
  }

  Ref<SceneObject> muzzle = Build("Muzzle").Angle(135.f).Spawn();
  Ref<WeaponTrajectory> preview = Build("Preview").With<WeaponTrajectory>().Spawn()->Get<WeaponTrajectory>();
};

TEST_F(WeaponTrajectoryTest, PointsAlongTheLineOfFireWithABandThatWidensWithPower) {
  Aim(10.f);
  EXPECT_NEAR(preview->Object().Angle(), 45.f, 1e-3f);
  EXPECT_FLOAT_EQ(preview->powerToAdd, 0.3f);
  Aim(22.f);
  EXPECT_NEAR(preview->powerToAdd, 1.054f, 1e-3f);
}

TEST_F(WeaponTrajectoryTest, OnlyTheProbeForABlockedAimSeesTheFirstSegment) {
  Aim(15.f);
  Place(Layers::Raft, {0.3f, 0.3f});
  Place(Layers::TargetAI, {0.3f, 0.3f});
  EXPECT_TRUE(preview->HitOwnState());
  EXPECT_FALSE(preview->TargetAI());

  // Midway between two samples, far from the first segment, so the target has to be found by the
  // stretch between points and not at a point itself.
  Place(Layers::TargetAI, (preview->Points[20] + preview->Points[21]) / 2.f);
  EXPECT_TRUE(preview->TargetAI());
}

TEST_F(WeaponTrajectoryTest, AWiderShotIsBlockedByWhatABallClears) {
  Aim(15.f);
  // A box whose edge lies 0.195 above the line of fire, a little after the launch.
  const Vec2 along = glm::normalize(preview->Points[2] - preview->Points[0]);
  Place(Layers::Raft, preview->Points[1] + 0.245f * Vec2(-along.y, along.x));
  EXPECT_FALSE(preview->HitOwnState());
  EXPECT_TRUE(preview->InTheWay().empty());

  // The radius is read when the question is asked: the same box starts to block without aiming
  // again.
  preview->ShotRadius = 0.2f;
  EXPECT_TRUE(preview->HitOwnState());
  EXPECT_EQ(preview->InTheWay().size(), 1u);
}

TEST_F(WeaponTrajectoryTest, APieceThatOnlyTheMuzzleTouchesBlocksTheAim) {
  Aim(15.f);
  // Behind the muzzle, with its edge 0.15 away: a ball leaves in touch with it, and the line of fire moves away.
  const Vec2 along = glm::normalize(preview->Points[1] - preview->Points[0]);
  Place(Layers::Raft, preview->Points[0] - 0.2f * along);
  EXPECT_TRUE(preview->HitOwnState());
  EXPECT_EQ(preview->InTheWay().size(), 1u);
}

TEST_F(WeaponTrajectoryTest, ListsWhatTheShotRunsIntoInTheOrderMet) {
  Aim(15.f);
  // Spawned out of order, the mate at point 3 before the piece at point 1, so the expected order
  // can only come from the path. The third box, at point 8, lies beyond the reach of the list.
  const Ref<SceneObject> mate = Place(Layers::Character, preview->Points[3]);
  const Ref<SceneObject> piece = Place(Layers::Raft, preview->Points[1]);
  Place(Layers::Raft, preview->Points[8]);
  const auto met = preview->InTheWay();
  ASSERT_EQ(met.size(), 2u);
  EXPECT_EQ(&met[0]->Object(), piece.Get());
  EXPECT_EQ(&met[1]->Object(), mate.Get());
}

TEST_F(WeaponTrajectoryTest, NudgesANearMissButNeverAHit) {
  Aim(15.f);
  EXPECT_EQ(preview->MissedHitPrevent(), 0.f);
  Place(Layers::Character, preview->PointsRight[22]);
  EXPECT_EQ(preview->MissedHitPrevent(), preview->powerToAdd);
  // The character on the right is still there, so with near misses on both sides the left one
  // decides the sign.
  Place(Layers::ExplosiveBarrel, preview->PointsLeft[22]);
  EXPECT_EQ(preview->MissedHitPrevent(), -preview->powerToAdd);
  // A direct hit on the path outweighs both near misses and brings the nudge back to zero.
  Place(Layers::Raft, preview->Points[22]);
  EXPECT_EQ(preview->MissedHitPrevent(), 0.f);
}

TEST_F(WeaponTrajectoryTest, CreaturesOnlyCatchAShotThatHitsNothing) {
  Aim(15.f);
  EXPECT_FALSE(preview->MissShot() || preview->SharkMissShot());
  Place(Layers::SeagullMissBoundary, {17.5f, 5.f}, {0.2f, 10.f});
  Place(Layers::SharkMissBoundary, {23.f, -0.7f}, {10.f, 0.2f});
  EXPECT_TRUE(preview->MissShot() && preview->SharkMissShot());
  EXPECT_NEAR(preview->SharkMissPoint.y, -0.7f, 0.25f);

  // The barrel stops only the first kind of miss; it takes the raft piece at point 12 to stop the
  // shark's as well.
  Place(Layers::ExplosiveBarrel, preview->Points[10]);
  EXPECT_FALSE(preview->MissShot());
  EXPECT_TRUE(preview->SharkMissShot());
  Place(Layers::Raft, preview->Points[12]);
  EXPECT_FALSE(preview->SharkMissShot());
}

}  // namespace
}  // namespace driftshot
