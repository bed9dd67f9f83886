/*
 * Checks the animator components by running them on simulated time and reading position, scale,
 * angle, alpha or scroll from their objects. One large table covers the simple animators, each
 * with a value expected half a second in and another after its run. The remaining tests cover what
 * a table cannot: repeated plays, followers, removal at the end, restarts after a freeze, and
 * objects that sleep or share state.
 */
#include <functional>

#include <gtest/gtest.h>

#include "effects/animators/CurveAnimators.hpp"
#include "effects/animators/Curve_Transform.hpp"
#include "effects/animators/Movers.hpp"
#include "effects/animators/PatternScrollers.hpp"
#include "effects/animators/PoseAnimators.hpp"
#include "effects/animators/Scalers.hpp"
#include "effects/animators/ShakeObject.hpp"
#include "effects/animators/SpriteFades.hpp"
#include "effects/animators/TweenAnimators.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using AnimatorsTest = InterfaceTest;
using Reading = std::function<float(const SceneObject&)>;
using Tweening = TweenController::TweenType;

constexpr Vec3 kOne{1.f};
constexpr Vec3 kTen{10.f};

// The value equals the time, so a reading divided by the target shows the animator's progress
// directly.
Curve Rising() { return Curve::Linear({{0.f, 0.f}, {1.f, 1.f}}); }

// These readers share the signature of Reading, so the table can name them directly. All but Turn
// return a local or component value; Turn gives the angle in degrees.
float X(const SceneObject& object) { return object.LocalPosition().x; }
float Y(const SceneObject& object) { return object.LocalPosition().y; }
float Size(const SceneObject& object) { return object.LocalScale().x; }
float Turn(const SceneObject& object) { return object.Angle(); }
float SpriteAlpha(const SceneObject& object) { return object.Get<SpriteRenderer>()->Alpha(); }
float GroupAlpha(const SceneObject& object) { return object.Get<CanvasGroup>()->Alpha(); }
float Scroll(const SceneObject& object) { return object.Get<Image>()->Scroll().x; }

// Spawns all cases together and reads them twice from one clock, so a new animator costs only a
// table row.
TEST_F(AnimatorsTest, EachIsWhereItShouldBeHalfASecondInAndAfterItsRun) {
  // A builder is stored, not a spawned object, so that every animator starts at the same moment.
  struct Case {
    Builder object;
    Reading read;
    float midway;
    float afterwards;
  };
  // Filled by Into while a row is being built, then read by the next With in the same chain. The
  // order within the chain matters: a component must come before the settings that refer to it.
  Ref<BoxCollider> box;
  Ref<SpriteRenderer> strip;
  // Linear rows follow from the elapsed 0.5 s and 1.5 s: 10 degrees a second gives 5 and 15, and
  // Rotator's 36 s per turn gives the same rate clockwise. ShortWayRound covers 20 degrees from
  // 350 to 10 at half speed, so it reads -5, then 5. Swings and Wraps both reach progress 1.2; the
  // first turns back to 0.8, while the one with PingPongEffect set starts over at 0.2. RunsAgain
  // ends at 1 s, waits 0.3 s, and is 0.2 into its second run, giving 0.2 * 5 = 1.
  const std::vector<Case> cases{
      {Build("Position").With<AB_Position>({.positionB = kTen, .Speed = 1, .PlayOnStart = true}), X, 5, 10},
      {Build("LockedAxis")
           .With<AB_PositionLockAxis>(
               {.positionA = kOne, .positionB = kTen, .LockY = true, .Speed = 1, .PlayOnStart = true}),
       Y, 1, 1},
      {Build("ShortWayRound")
           .With<AB_Rotation>({.rotationA = {0, 0, 350}, .rotationB = {0, 0, 10}, .Speed = 0.5f, .PlayOnStart = true}),
       [](const SceneObject& it) { return DeltaAngle(0.f, it.Angle()); }, -5, 5},
      {Build("FlatCurve").With<AB_Scale>({.scaleB = kTen, .SpeedCurve = {}, .Speed = 100, .PlayOnStart = true}), Size,
       5, 10},
      {Build("Auto").With<AutoScaler>({.ScaleSpeed = 4, .endScale = kTen}), Size, 8.7f, 10},
      {Build("Direct").With<ObjScaler>(
           {._ScaleType = ObjScaler::ScaleType::Direct, .TargetScale = {10, 0, 0}, .ScaleSpeed = 8}),
       Size, 4, 10},
      {Build("OnActivate").With<ScaleOnActivate>({.Speed = 3, .EndScale = kTen}), Size, 8.4f, 10},
      {Build("Box").With<BoxCollider>({}).Into(box).With<ColliderScale>(
           {.colBox = box, .scaleSpeed = 4, .startX = 1, .endX = 5, .startY = 1, .endY = 2}),
       [](const SceneObject& it) { return it.Get<BoxCollider>()->Size().x; }, 3, 5},
      {Build("OwnAxes").Angle(90).With<ConstantMovement>({.moveDirection = {1, 0, 0}, .speed = 4}), Y, 2, 6},
      {Build("Launched").With<Body>({.gravityScale = 0}).With<VelocityPosition>({.velocity = {2, 0, 0}}), X, 1, 3},
      {Build("Shuttle").With<PingPongEffect>({.PositionA = kTen, .PingPongSpeed = 0.4f, .LerpSpeed = 60}), X, 2, 6},
      {Ui("Slide").With<PositionLerpAnimation>({.initialPos = {0, -10}, .topbottomAnim = true}), Y, 0.7f, 0},
      {Build("Spin").With<RotationAnimation>({.rotationSpeed = 10}), Turn, 5, 15},
      {Build("Blink").With<SpriteRenderer>().With<BlinkSprite>({.minAlpha = 0.2f, .maxAlpha = 1, .speed = 0.5f}),
       SpriteAlpha, 0.4f, 0.8f},
      {Build("Fade").With<SpriteRenderer>().With<SpriteFade>({.StartOnStart = true, .FadeSpeed = 1}), SpriteAlpha, 0.5f,
       0},
      {Ui("Material").With<Image>().With<MaterialOffsetMove>(), Scroll, 0.25f, 0.75f},
      {Ui("Raw").With<Image>().With<RawImageOffsetMove>(), Scroll, 0.25f, 0.75f},
      {Build("Swings").With<AB_PositionByCurve>({.Position1 = kTen, .PositionCurve = Rising(), .Speed = 0.8f}), X, 4,
       8},
      {Build("Wraps").With<AB_PositionByCurve>(
           {.Position1 = kTen, .PositionCurve = Rising(), .Speed = 0.8f, .PingPongEffect = true}),
       X, 4, 2},
      {Build("StopsAtTop")
           .With<AB_ScaleByCurve>({.Scale1 = kTen, .ScaleCurve = Rising(), .Speed = 1, .DeleteScriptAtEnd = true}),
       Size, 5, 10},
      {Build("SnapsBack")
           .With<CurveAnimations>({.RunOnStart = true, .AnimationSpeed = 1, .Curve_X = Rising(), .Mul_X = 10}),
       X, 5, 0},
      {Build("RunsAgain")
           .With<CurveAnimations>({.RunOnStart = true,
                                   .AnimationSpeed = 1,
                                   .Loop = true,
                                   .LoopDelay = 0.3f,
                                   .Curve_X = Rising(),
                                   .Mul_X = 5}),
       X, 2.5f, 1},
      {Build("Travels").With<CurvePosition>(
           {.PlayAtStart = true, .PositionAnimation = Rising(), .SpeedAnimation = 1, .PositionB = kTen}),
       X, 5, 10},
      {Build("ThereAndBack")
           .With<AB_Scale_Tween>({.PingPong = true, .StartScale = kOne, .EndScale = kTen, .EffectDuration = 0.5f}),
       Size, 10, 1},
      {Build("FadeIn").With<CanvasGroup>().With<TweenController>(), GroupAlpha, 0.5f, 1},
      {Build("FadeOut").With<CanvasGroup>().With<TweenController>({._tweenType = Tweening::FadeOut, ._TargetFloat = 0}),
       GroupAlpha, 0.5f, 0},
      {Build("MoveIn").At(8, 0).With<TweenController>({._tweenType = Tweening::MoveIn}), X, 4, 8},
      {Build("MoveOut").At(8, 0).With<TweenController>(
           {._tweenType = Tweening::MoveOut, .Relative = true, ._TargetLocation = kTen}),
       X, 13, 18},
      {Build("Clockwise").With<Rotator>({.DirectionRot = Rotator::Direction::RIGHT, .OneCicleDur = 36}), Turn, -5, -15},
      {Build("Tiles").With<SpriteRenderer>().Into(strip).With<SpriteTileAnimator>(
           {.SpriteTarget = strip, .EndSize = {8, 1}, .Duration = 1, .PlayOnStart = true}),
       [](const SceneObject& it) { return it.Get<SpriteRenderer>()->Size().x; }, 6, 8},
  };
  // Takes a pointer to member, so one loop serves both columns of the table.
  const auto expectAll = [&](float Case::*value) {
    for (const Case& it : cases) {
      // Allows 4 percent of the larger expected value, but at least 0.04. A row with 5 and 10 gets
      // 0.4 at both readings, and a fade from 0.5 to 0 gets 0.04 instead of nothing at its end.
      const float tolerance = 0.04f * std::max({std::abs(it.midway), std::abs(it.afterwards), 1.f});
      EXPECT_NEAR(it.read(*it.object.Object()), it.*value, tolerance) << it.object.Object()->Name();
    }
  };

  for (const Case& it : cases) it.object.Spawn();
  RunFor(0.5f);
  expectAll(&Case::midway);
  // Adds to the first half second, so the second reading is taken at 1.5 s.
  RunFor(1.f);
  expectAll(&Case::afterwards);
}

TEST_F(AnimatorsTest, APositionPingPongTurnsRoundOnEveryPlayAndAScaleOnlyWhenItLoops) {
  const auto object = Build("Both")
                          .With<AB_Position>({.positionB = kTen, ._Effect = ProgressEffect::PingPong, .Speed = 5})
                          .With<AB_Scale>({.scaleB = kTen, ._Effect = ProgressEffect::PingPong, .Speed = 5})
                          .Spawn();
  // The position turns round before it runs, so the first play already ends at 0 and the second at
  // 10. The scale does not loop yet and therefore ends at 10 each time.
  for (const float expectedX : {0.f, 10.f, 0.f}) {
    object->Get<AB_Position>()->PlayAnimation();
    object->Get<AB_Scale>()->PlayAnimation();
    // At speed 5 a run takes 0.2 s, so it has ended and the values can be compared exactly.
    RunFor(0.3f);
    EXPECT_EQ(X(*object), expectedX);
    EXPECT_EQ(Size(*object), 10.f);
  }

  AB_Scale& scale = *object->Get<AB_Scale>();
  scale.Loop = true;
  scale.LoopDelay = 0.5f;
  scale.PlayAnimation();
  // With Loop set the scale runs up until 0.2 s, waits until 0.7 s, and is back at 0 by 0.9 s. The
  // next pause lasts until 1.4 s, so 1.1 s falls safely inside it.
  RunFor(1.1f);
  EXPECT_EQ(Size(*object), 0.f);
}

TEST_F(AnimatorsTest, ARotationTrailsItsController) {
  // Spawned first because the trailer's settings need its component. It is followed for its
  // progress, not its angle: its own end angles are left at their defaults.
  const auto leader = Build("Leader").With<AB_Rotation>({.Speed = 4, .PlayOnStart = true}).Spawn();
  const auto trailer = Build("Trailer")
                           .With<AB_Rotation>({.rotationB = {0, 0, 90},
                                               ._Effect = ProgressEffect::TargetController,
                                               .PlayOnStart = true,
                                               .TargetController = leader->Get<AB_Rotation>(),
                                               .TargetControllerLerpSpeed = 10})
                           .Spawn();
  // The leader is at 80 percent here, which would be 72 degrees in lockstep; the trailer lags
  // behind that and must still arrive at exactly 90.
  RunFor(0.2f);
  EXPECT_LT(trailer->Angle(), 60.f);
  RunFor(1.f);
  EXPECT_EQ(trailer->Angle(), 90.f);
}

TEST_F(AnimatorsTest, TheEndOfARunTakesAwayWhatItWasToldTo) {
  Ref<Image> chained;
  const auto gone = Build("Gone").With<AB_Position>({.Speed = 5, .PlayOnStart = true, .DestroyOnEnd = true}).Spawn();
  const auto stays = Build("Stays")
                         .With<AB_Scale>({.scaleB = kTen,
                                          .Speed = 5,
                                          .Loop = true,
                                          .LoopDelay = 0.1f,
                                          .PlayOnStart = true,
                                          .DestroyScriptOnEnd = true})
                         .Spawn();
  // Shown outside Root, so it outlives Root's destruction and its alpha can still be read.
  Show(Ui("Chained").With<Image>().Into(chained));
  const auto root =
      Build("Root")
          .Child(Build("Fades").With<SpriteRenderer>().With<SpriteFade>({.StartOnStart = true,
                                                                         .DestroyRootOnEnd = true,
                                                                         .FadeSpeed = 4,
                                                                         ._FadeChain = {{}, {.ChainImage = chained}}}))
          .Spawn();
  // The runs last 0.2 s and the fade 0.25 s, so all have ended by now. Had Stays looped after its
  // 0.1 s delay, its scale would be half way through a second run instead of resting at 10.
  RunFor(0.4f);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(stays->Get<AB_Scale>());
  EXPECT_EQ(Size(*stays), 10.f);
  EXPECT_FALSE(root);
  EXPECT_EQ(chained->Alpha(), 0.f);
}

TEST_F(AnimatorsTest, AShakeComesBackToRestAndCanBeEnabledAgain) {
  const Vec3 rest{2.f, 0.f, 1.f};
  // Spawned disabled, so that enabling the component is what starts each shake.
  const auto object = Build("Hull").At(rest.x, rest.y, rest.z).With<ShakeObject>({._time = 0.2f}).Disabled().Spawn();
  // The second pass shows that the timer is reset; a spent timer would leave the hull still.
  for (int hit = 0; hit < 2; ++hit) {
    object->Get<ShakeObject>()->SetEnabled(true);
    RunFrames(3);
    EXPECT_NE(X(*object), rest.x);
    // The rest height is 0, so the hull may dip but never rise above it.
    EXPECT_LE(Y(*object), 0.f);
    RunFor(0.2f);
    EXPECT_EQ(object->LocalPosition(), rest);
  }
}

TEST_F(AnimatorsTest, AHitAfterAFreezeDoesNotDisplaceTheRaft) {
  const auto raft = Build("Raft").At(3, 1).Spawn();
  const Curve bump = Curve::Linear({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}});
  // An additive sequence works relative to where its target stands, so any offset left over from
  // one play would become the base of the next.
  const auto rocker = raft->Add<Curve_Transform>(Curve_Transform::Settings{.Target = raft,
                                                                           .Duration = 0.5f,
                                                                           .isAdditive = true,
                                                                           .Position = true,
                                                                           .Rotation = true,
                                                                           .posY = bump,
                                                                           .rotZ = bump});
  rocker->PlaySequence(1.f, -10.f, 1.f);
  RunFor(0.15f);
  EXPECT_GT(Y(*raft), 1.8f);
  EXPECT_LT(raft->Angle(), -8.f);

  Time::SetScale(0.f);
  // Scaled time stands still for this second, and yet the sequence must be over afterwards. The
  // assertion matters because the second hit is meant to begin from rest.
  RunFor(1.f);
  Time::SetScale(1.f);
  ASSERT_FALSE(rocker->IsPlaying());
  rocker->PlaySequence();
  RunFor(1.f);
  // Back at the original height and angle: neither the interrupted play nor the second one left an
  // offset behind.
  EXPECT_FLOAT_EQ(Y(*raft), 1.f);
  EXPECT_FLOAT_EQ(raft->Angle(), 0.f);
}

TEST_F(AnimatorsTest, APanelIsMovedByAnObjectThatSleepsInBetween) {
  const auto panel = Build("Panel").Spawn();
  const auto mover = Build("Mover")
                         .With<Transform_UI>({._position = {.target = panel, .speed = 50, .showPosition = kTen},
                                              .autoDisableOnStart = true,
                                              .autoDisableScript = true})
                         .Spawn();
  // Gives the mover its start, during which it switches itself off.
  RunFrames();
  for (const auto& [state, x] : {std::pair{Transform_UI::kShow, 10.f}, {Transform_UI::kHide, 0.f}}) {
    // On the first pass this checks the sleep after start, on the second that the mover went back
    // to sleep once it had shown the panel.
    EXPECT_FALSE(mover->IsActive());
    // Called on an inactive object, so the call itself has to wake it.
    mover->Get<Transform_UI>()->PositionState(state);
    RunFor(0.5f);
    EXPECT_EQ(X(*panel), x);
  }
}

TEST_F(AnimatorsTest, ScrollersThatAppearTogetherShareTheirColour) {
  const std::vector<Color> colors{kBlack, Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0x0000ff), kClear};
  std::vector<Ref<Image>> images(4);
  for (Ref<Image>& image : images)
    Show(Ui("Band").With<Image>().Into(image).With<RawImageOffsetMove>({.UseColor = true, .ColorToUse = colors}));
  RunFrames();
  // White is not among the colours, so this rules out four images that agree only because none was
  // coloured.
  EXPECT_NE(images[0]->GetColor(), kWhite);
  for (const Ref<Image>& image : images) EXPECT_EQ(image->GetColor(), images[0]->GetColor());
}

TEST_F(AnimatorsTest, APressedRowSwellsFromItsOriginalScaleHoweverOftenItIsPressed) {
  Ref<RectTransformScaler> scaler;
  const auto follower = Build("Follower").Spawn();
  // The scaler sits on a child but resizes its parent, the row, together with the separate
  // follower.
  const auto row = Show(Ui("Row").Scale(2).Child(Ui("Scaler").With<RectTransformScaler>({follower}).Into(scaler)));
  for (int press = 0; press < 2; ++press) {
    scaler->ScaleDown(0.2f, 1.f);
    // Only a few frames pass, so growing interrupts the shrinking, as a quick tap would.
    RunFrames(3);
    scaler->ScaleUp(0.3f, 1.5f);
    RunFor(0.4f);
    // 2 * 1.5 = 3 after both presses. Scaling from the current size would give 4.5 the second
    // time. The follower starts at 1 and so reaches 1.5.
    EXPECT_FLOAT_EQ(Size(*row), 3.f);
    EXPECT_FLOAT_EQ(Size(*follower), 1.5f);
  }
  scaler->ResetSizeDelta();
  EXPECT_EQ(Size(*row), 2.f);
}

}  // namespace
}  // namespace driftshot
