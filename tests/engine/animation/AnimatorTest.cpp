/*
 * Runs a two-layer state machine over one bone, with a triggered clip and a scrubbed one, and
 * checks the pose, the cue and the return to rest.
 */
#include "engine/animation/Animator.hpp"

#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using Animators = EngineTest;

StateMachine Sailor() {
  const AnimationClip hop{.length = 0.5f,
                          .tracks = {{"Arm", Channel::Y, Curve::Linear({{0.f, 0.f}, {0.5f, 1.f}})}},
                          .cues = {{0.25f, "Strike"}}};
  const AnimationClip aim{.tracks = {{"Arm", Channel::Angle, Curve::Linear({{0.f, 45.f}, {1.f, -45.f}})}}};
  return {
      {.states = {{"Idle"}, {"Hop", hop}},
       .transitions = {{.to = "Hop", .trigger = "Hit", .blend = 0.f}, {.from = "Hop", .to = "Idle", .atEnd = true}}},
      {.states = {{.name = "Aim", .clip = aim, .scrubbedBy = "Aim"}}}};
}

TEST_F(Animators, ATriggerPlaysAClipOnceAndTheBonesAreRewrittenEveryFrame) {
  Ref<SceneObject> arm;
  const auto animator = Build("Sailor")
                            .Child(Build("Arm").At(0.f, 2.f).Into(arm))
                            .With<Animator>({.machine = std::make_shared<StateMachine>(Sailor())})
                            .Spawn()
                            ->Get<Animator>();
  int strikes = 0;
  animator->onCue.Add([&](const std::string&) { ++strikes; });

  animator->SetTrigger("Hit");
  animator->SetFloat("Aim", 0.25f);
  RunFor(0.3f);
  // The track is added to the bone's rest height: 0.3 s into a rise of 1 over 0.5 s gives 0.6, on
  // top of 2.
  EXPECT_NEAR(arm->LocalPosition().y, 2.6f, 1e-3f);
  // The float, not the time that has passed, picks the place on this curve: 45 - 90 * 0.25 = 22.5.
  EXPECT_FLOAT_EQ(arm->LocalAngle(), 22.5f);

  RunFor(1.f);
  // Idle has no clip, yet this shove must be gone after the next frame, or offsets would pile up
  // on the bone.
  arm->Translate({0.f, 5.f});
  RunFrames();
  EXPECT_EQ(animator->CurrentState().name, "Idle");
  EXPECT_EQ(arm->LocalPosition().y, 2.f);
  EXPECT_EQ(strikes, 1);
}

}  // namespace
}  // namespace driftshot
