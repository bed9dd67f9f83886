/*
 * Spawns placement components in small scenes and compares where things end up with positions
 * worked out by hand. World positions go through IsAt, while interface results are mostly read
 * from the anchors, position or size of a RectTransform. Where a component works during frames,
 * the run between a change and its check is part of the test and cannot be dropped.
 */
#include <gtest/gtest.h>

#include "core/Layers.hpp"
#include "effects/placement/ColliderAnchors.hpp"
#include "effects/placement/FillHandles.hpp"
#include "effects/placement/MU_Raycast.hpp"
#include "effects/placement/PointsPath.hpp"
#include "effects/placement/ScreenPlacement.hpp"
#include "effects/placement/Trackers.hpp"
#include "engine/host/Screen.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using PlacementTest = InterfaceTest;

// Compares x and y with a tolerance of 0.01 and reports the object's name and actual place, which
// a bare EXPECT_TRUE would not show.
testing::AssertionResult IsAt(Ref<SceneObject> object, Vec2 point) {
  const Vec2 at = object->Position2D();
  if (glm::distance(at, point) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << object->Name() << " is at " << at.x << ", " << at.y;
}

TEST_F(PlacementTest, AProbeAnswersForItsPresentPose) {
  Build("Wall").At(-3, 0).With<BoxCollider>({}).Spawn();
  // This box stands 3 units ahead of the probe, within its reach of 5, so the first check fails if
  // its layer stops being ignored.
  Build("FreshShot").At(3, 0).Layer(Layers::IgnoreRaycast).With<BoxCollider>({}).Spawn();
  const auto object = Build("Probe").With<MU_Raycast>({.MaxRayDistance = 5}).Spawn();
  const MU_Raycast& probe = *object->Get<MU_Raycast>();
  EXPECT_FALSE(probe.GetRaycastHitStatus());
  EXPECT_TRUE(probe.GetRaycastHitStatus({-1, 0}));

  // A half turn about y or about z points the probe left, so the ray has to follow the whole
  // rotation and not just the angle in the plane.
  for (const Vec3 halfTurn : {Vec3(0, 180, 0), Vec3(0, 0, 180)}) {
    object->SetLocalEuler(halfTurn);
    EXPECT_TRUE(probe.GetRaycastHitStatus());
  }
  // Still facing left, the probe now has the wall's centre 6 units away, beyond its reach of 5.
  object->SetPosition(Vec2(3, 0));
  EXPECT_FALSE(probe.GetRaycastHitStatus());
}

TEST_F(PlacementTest, MarkersWaitForAColliderAndThenSitOnItsAnchor) {
  int found = 0;
  const auto hull = Build("Hull").With<MU_ColliderAnchors>().Spawn();
  const auto follower = Show(Ui("Follower")
                                 .With<MU_FollowTargetWithName>({.TargetName = "Hull",
                                                                 .UseColliderAnchor = true,
                                                                 .Anchor = ColliderAnchor::BotRight,
                                                                 .m_Offset = {90, 0, 0},
                                                                 .OnFindColliderAnchor = {[&] { ++found; }}}));
  const auto placed =
      Show(Ui("Placed").With<MU_WorldToScreenPosition>({.ColliderAnchor = hull->Get<MU_ColliderAnchors>(),
                                                        ._RunOn = MU_WorldToScreenPosition::RunOn::OnEndFrame,
                                                        .Anchor = ColliderAnchor::TopCenter}));
  const auto plain = Show(Ui("Plain").With<MU_FollowTargetWithName>({.TargetName = "Hull"}));
  const auto lost = Show(Ui("Lost").With<MU_FollowTargetWithName>({.TargetName = "Nobody", .UseColliderAnchor = true}));
  RunFrames(5);
  EXPECT_EQ(found, 0);

  // The late collider spans x from -0.5 to 1.5 and y from -0.5 to 0.5 around the hull. With the
  // hull raised to y = 2 its bottom right corner is (1.5, 1.5), and the offset of 90 pixels adds
  // one unit, giving (2.5, 1.5) for the follower.
  Build("Deck").With<BoxCollider>({.size = {2, 1}, .offset = {0.5f, 0}}).Spawn({hull});
  RunFrames(5);
  hull->SetPosition(Vec2(0, 2));
  RunFrames(5);
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(IsAt(follower, {2.5f, 1.5f}));
  // This one keeps the top centre it took before the hull moved; had it followed, it would be at
  // (0.5, 2.5).
  EXPECT_TRUE(IsAt(placed, {0.5f, 0.5f}));
  EXPECT_TRUE(IsAt(plain, {0, 2}));
  EXPECT_TRUE(IsAt(lost, {0, 0}));

  // The followers now run with a destroyed target. No value is compared; the frames just have to
  // pass.
  hull->Destroy();
  RunFrames(5);
}

TEST_F(PlacementTest, TrackersKeepUpWithTheirTarget) {
  const auto target = Build("Target").At(3, 3).Angle(30).With<SpriteRenderer>({.sprite = Sprite::Square()}).Spawn();
  const auto upright = Build("Upright").With<FaceWorldDirection>().Spawn({target});
  const auto shadow = Build("Shadow").Spawn();
  Build("Tracker").With<TransformTracker>({shadow, target, true}).Spawn();
  const auto neighbour = Build("Neighbour").With<TrackSpriteBounds>({target->Get<SpriteRenderer>()}).Spawn();
  const auto link = Build("Link").With<IK_Tentacles>({.LookTarget = target, .TargetPosition = neighbour}).Spawn();
  RunFrames();

  EXPECT_NEAR(upright->Angle(), 0.f, 1e-3f);
  EXPECT_TRUE(IsAt(shadow, {3, 3}));
  EXPECT_NEAR(shadow->Angle(), 30.f, 1e-3f);
  // A unit square turned by 30 degrees has bounds cos 30 + sin 30 = 1.366 wide, and the neighbour
  // stands one such width to the left of the target's centre.
  EXPECT_TRUE(IsAt(neighbour, {3 - 1.366f, 3}));
  // 45 degrees is the direction to (3, 3) from the origin, where the link spawned. From the
  // neighbour, level with the target, it would be 0, so the turn is taken before the move.
  EXPECT_NEAR(link->Angle(), 45.f, 1e-3f);
  EXPECT_TRUE(IsAt(link, neighbour->Position2D()));
}

TEST_F(PlacementTest, APathIsTravelledOnce) {
  int arrivals = 0;
  const auto path = Build("Path")
                        .Children({Build("Corner").At(2, 0), Build("End").At(2, 2)})
                        .With<PointsPath>({.GetPoints = true})
                        .Spawn();
  const auto walker = Build("Walker")
                          .With<PointsTracker>({.Path = path->Get<PointsPath>(),
                                                .useFixeRotation = true,
                                                .Speed = 4,
                                                .OnComplete = {[&] { ++arrivals; }}})
                          .Spawn();
  // From the origin over (2, 0) to (2, 2) is 4 units, one second at speed 4. After 0.75 s the
  // walker is 3 units along, past the corner but short of the end. The second run leaves time to
  // spare, in which the arrival must not be counted again.
  RunFor(0.75f);
  EXPECT_NEAR(walker->Position().x, 2.f, 0.01f);
  EXPECT_EQ(arrivals, 0);
  RunFor(1.f);
  EXPECT_TRUE(IsAt(walker, {2, 2}));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(PlacementTest, ThingsFindTheEdgesOfTheScreen) {
  // A half height of 6 at 16:9 gives a half width of 6 x 16 / 9 = 10.667.
  EXPECT_TRUE(
      IsAt(Build("Corner").With<CameraEdge>({.CameraEdgePos = CameraEdge::CameraEdgePosition::RightBotEdge}).Spawn(),
           {10.667f, -6}));

  // 192 of 1920 pixels is 0.1 of the width. The 108 must not reach the anchor, because
  // ApplyOnHeight is off.
  Screen::SetSafeInsets({192, 108}, {0, 0});
  const auto panel = Show(Ui("Panel").With<SafeArea>({.ApplyOnHeight = false}))->Get<RectTransform>();
  EXPECT_EQ(panel->AnchorMin(), Vec2(0.1f, 0.f));

  const auto form = Build("Form").With<KeyboardInputFocus>({panel}).Spawn()->Get<KeyboardInputFocus>();
  form->OnInputFocus(true);
  RunFor(0.6f);
  EXPECT_EQ(panel->AnchorMax(), Vec2(1.f, 1.5f));
  form->OnInputFocus(false);
  RunFor(0.6f);
  EXPECT_EQ(panel->AnchorMin(), Vec2(0.f));
}

TEST_F(PlacementTest, ARectangleIsResetOnlyAtItsMoment) {
  const auto panel =
      Show(Ui("Panel", Centre(5, 5)).With<RectTransformReset>({.InitOn = RectTransformReset::WhenType::WhenDisabled}));
  RunFrames();
  EXPECT_EQ(panel->Get<RectTransform>()->AnchoredPosition(), Vec2(5.f));
  // No frame runs before the check, so the reset has to happen within SetActive itself.
  panel->SetActive(false);
  EXPECT_EQ(panel->Get<RectTransform>()->AnchoredPosition(), Vec2(0.f));
}

TEST_F(PlacementTest, HandlesFollowAFill) {
  const auto bar =
      Show(Ui("Bar", Sized(400, 40)).With<Image>({.fill = Fill::FromLeft, .fillAmount = 0.25f}))->Get<Image>();
  const auto knob = Show(Ui("Knob", Centre()).With<HandleUI>({bar}))->Get<RectTransform>();
  const auto shine = Show(Ui("Shine", Sized(200, 10)).With<UIHandleRect>({bar}))->Get<RectTransform>();
  RunFrames(2);
  // The knob is measured from the full end of the bar, (0.25 - 1) x 400 = -300. The shine scales
  // its own width, 200 x 0.25 = 50, and keeps its height.
  EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, -300.f);
  EXPECT_EQ(shine->Size(), Vec2(50, 10));
}

}  // namespace
}  // namespace driftshot
