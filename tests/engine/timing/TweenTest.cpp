/*
 * Checks tweens by starting them on one spawned object, running the engine's clock forward and
 * reading the object's transform or the callbacks that fired. The last test needs no object and
 * samples the easing curves directly.
 */
#include "engine/timing/Tween.hpp"

#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

class Tweens : public EngineTest {
 protected:
  float X() const { return object->LocalPosition().x; }

  Ref<SceneObject> object = Build("Thing").Spawn();
};

TEST_F(Tweens, TheStartIsReadAtTheFirstUpdateButAFromValueAppliesAtOnce) {
  // The relative tween takes its start from the position set below, so halfway it is at 100 + 10 /
  // 2 = 105. The other tween uses the default ease, which has covered three quarters by then: 5 *
  // 0.25 = 1.25.
  TweenLocalX(object, 10.f, 1.f).Relative().Eased(Ease::Linear);
  TweenLocalY(object, 0.f, 1.f).From(5.f);
  EXPECT_EQ(object->LocalPosition().y, 5.f);

  object->SetLocalPosition(Vec2(100.f, 5.f));
  RunFor(0.5f);

  EXPECT_NEAR(X(), 105.f, 1e-3f);
  EXPECT_NEAR(object->LocalPosition().y, 1.25f, 1e-3f);
}

TEST_F(Tweens, AZeroLengthTweenCompletesOnTheNextUpdateEvenWhenTimeStands) {
  Time::SetScale(0.f);
  int completions = 0;
  TweenLocalX(object, 3.f, 0.f).OnComplete([&] { ++completions; });
  EXPECT_EQ(completions, 0);

  RunFrames(3);

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(X(), 3.f);
}

TEST_F(Tweens, ASequenceKeepsItsOrderAcrossLoopsAndNesting) {
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(X()); };
  // One pass lasts 0.31 seconds, because the joined tween outlasts the nested sequence's 0.2. The
  // second look waits for both. In the second pass the relative step starts from 1 again and ends
  // at 3, not 5, and the completion adds the last 3.
  Sequence(object)
      .Append(TweenLocalX(object, 1.f, 0.01f))
      .AppendCallback(look)
      .Append(Sequence(object).AppendInterval(0.1f).Append(TweenLocalX(object, 2.f, 0.1f).Relative()))
      .Join(TweenLocalY(object, 7.f, 0.3f))
      .AppendCallback(look)
      .Loops(2)
      .OnComplete(look);

  RunFor(1.f);

  EXPECT_THAT(seen, testing::ElementsAre(1.f, 3.f, 1.f, 3.f, 3.f));
  EXPECT_EQ(object->LocalPosition().y, 7.f);
}

TEST_F(Tweens, YoyosPunchesAndShakesEndWhereTheyBegan) {
  // The second pass runs backwards through both tweens, from 9 to 4 to 0, and is over after 0.4
  // seconds.
  Sequence(object)
      .Append(TweenLocalX(object, 4.f, 0.1f))
      .Append(TweenLocalX(object, 9.f, 0.1f))
      .Loops(2, LoopType::Yoyo);
  PunchScale(object, 0.2f, 0.4f);
  ShakeAngle(object, 10.f, 0.4f);
  RunFor(0.05f);
  EXPECT_GT(object->LocalScale().x, 1.05f);

  RunFor(1.f);

  EXPECT_EQ(X(), 0.f);
  EXPECT_EQ(object->LocalScale(), Vec3(1.f));
  EXPECT_EQ(object->LocalAngle(), 0.f);
}

TEST_F(Tweens, KillingByIdOrTargetCompletesOnlyWhenAsked) {
  int completions = 0;
  TweenLocalX(object, 1.f, 1.f).Id("slide").OnComplete([&] { ++completions; });
  // Adding 10 instead of 1 shows in the total which callback ran.
  TweenLocalY(object, 1.f, 1.f).OnComplete([&] { completions += 10; });

  KillTweens("slide", Finish::Yes);
  KillTweens(object);
  RunFor(2.f);

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object->Position2D(), Vec2(1.f, 0.f));
}

TEST(Eases, HaveNoJumps) {
  // Enumerators placed after InOutFlash would not be covered.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutFlash); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      const auto at = [&](int i) { return Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000.f); };
      ASSERT_NEAR(at(step), at(step + 1), 0.03f) << "ease " << ease << " at " << step;
    }
  }
}

}  // namespace
}  // namespace driftshot
