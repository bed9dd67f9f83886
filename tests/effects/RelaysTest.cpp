/*
 * Gives relay components callbacks that each add a letter to one string, so a single comparison
 * checks which calls were made, how often and in which order. The tests of spawners, timers and
 * effects use no letters and look at children, bodies, positions or states instead. Waits are
 * chosen to end shortly before or after the moment at which something is due.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/Layers.hpp"
#include "effects/relays/EventRelays.hpp"
#include "effects/relays/Spawners.hpp"
#include "effects/relays/TimerDestroy.hpp"
#include "effects/relays/Tool_ActionSequence.hpp"
#include "effects/relays/TriggerEnterEvent.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/scene/World.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

class RelaysTest : public EngineTest {
 protected:
  // The callback holds a pointer to the fixture, so it must not be called once the fixture is
  // gone.
  EventList Note(char letter) {
    return {[this, letter] { m_Heard += letter; }};
  }
  // Empties the string while returning it, so a later check in the same test sees just the letters
  // added since.
  std::string TakeHeard() { return std::exchange(m_Heard, {}); }

  static Builder Crumb() { return Build("Crumb").With<Body>(); }

 private:
  std::string m_Heard;
};

TEST_F(RelaysTest, MomentsBecomeCalls) {
  const auto object = Build("Relays")
                          .With<EnableDisableCalls>({Note('+'), Note('-'), true})
                          .With<EventsByIndex>({{Note('0'), Note('1')}, true, 0.5f, Note('t')})
                          .With<InvokeEvent>({{Note('i')}})
                          .With<Animator>({Animator::Playing({.cues = {{0.2f, "1"}, {0.3f, "Step"}}})})
                          .With<AnimatorEvents>({{Note('a'), Note('b')}})
                          .Spawn();
  object->Get<EventsByIndex>()->InvokeEvent(1);
  object->Get<InvokeEvent>()->InvokeEventAt(0);
  RunFor(0.6f);
  object->SetActive(false);
  // The + comes from enabling, 1 and i from the two direct calls, b from the cue "1" at 0.2 s, t
  // from the 0.5 s delay and - from switching off. The cue "Step" is no index and adds nothing.
  EXPECT_EQ(TakeHeard(), "+1ibt-");
}

TEST_F(RelaysTest, ATriggerHearsOnlyItsLayers) {
  for (const auto& [once, letter] : {std::pair{true, 'o'}, {false, 'e'}}) {
    Build("Trigger")
        .With<BoxCollider>({.isTrigger = true})
        .With<TriggerEnterEvent>({once, {Layers::Projectile}, Note(letter)})
        .Spawn();
  }
  // Each body gets a second to fall through before the next is dropped. Debris adds nothing, the
  // first projectile sets off both triggers (oe) and the second just the repeating one (e).
  for (const int layer : {Layers::Debris, Layers::Projectile, Layers::Projectile}) {
    Build("Falling").At(0, 1.5f).Layer(layer).With<Body>().With<CircleCollider>({.radius = 0.1f}).Spawn();
    RunFor(1.f);
  }
  EXPECT_EQ(TakeHeard(), "oee");
}

TEST_F(RelaysTest, AOneTimeCallIsMadeUntilItIsMarkedAsDone) {
  const auto spawn = [&] { return Build("Hint").With<SettingsStoreCalls>({"HintSeen", Note('h')}).Spawn(); };
  spawn();
  // Making the call does not mark the hint as done; SaveSettingsStore does. The second spawn
  // therefore still notes an h, and the third is silent.
  spawn()->Get<SettingsStoreCalls>()->SaveSettingsStore();
  spawn();
  EXPECT_EQ(TakeHeard(), "hh");
}

TEST_F(RelaysTest, ASequenceWaitsAfterEachItemAndCanBeStopped) {
  const auto sequence =
      Build("Sequence")
          .With<Tool_ActionSequence>(
              {{{Note('A'), 1}, {Note('B'), 0}, {Note('C'), 2}}, Tool_ActionSequence::PlayType::FIRST_FRAME, "Intro"})
          .Spawn()
          ->Get<Tool_ActionSequence>();
  // A is followed by a wait of 1 s. B's own wait is 0, so B and C come together and are both heard
  // by 1.1 s.
  RunFor(0.9f);
  EXPECT_EQ(TakeHeard(), "A");
  RunFor(0.2f);
  EXPECT_EQ(TakeHeard(), "BC");

  // Playing again starts over at A, although the 2 s after C have not passed yet. The stop falls
  // into A's wait, so B does not come.
  sequence->PlaySequence();
  RunFor(0.5f);
  sequence->StopSequence();
  RunFor(3.f);
  EXPECT_EQ(TakeHeard(), "A");
}

TEST_F(RelaysTest, ASpawnerRepeatsAsOftenAsItIsTold) {
  struct Case {
    bool loop;
    int counter;
    int spawned;
  };
  // The spawn at the start is not counted by LoopCounter: 2 gives 1 + 2 = 3, with Loop on or off.
  // With Loop on, a counter of 0 does not end the repeats, and 4.5 s leave room for 1 + 4.
  for (const Case& it : {Case{false, 0, 1}, {false, 2, 3}, {true, 2, 3}, {true, 0, 5}}) {
    const auto parent = Build("Parent").Spawn();
    const auto spawner = Build("Spawner")
                             .With<ObjectSpawner>({.SpawnAtStart = true,
                                                   .ObjectToSpawn = Crumb,
                                                   .ObjectParent = parent,
                                                   .Loop = it.loop,
                                                   .LoopCounter = it.counter,
                                                   .LoopDelayRange = {0.2f, 0.5f}})
                             .Spawn();
    RunFor(4.5f);
    EXPECT_EQ(parent->ChildCount(), it.spawned);
    spawner->Destroy();
  }
}

TEST_F(RelaysTest, TimersSpawnOnceAndDestroy) {
  const auto keeper = Build("Keeper").At(4, 0).With<TimerDestroy>().Spawn();
  const auto doomed =
      Build("Doomed").With<TimerDestroy>({0.5f}).With<SpawnTemplateByTime>({keeper, Crumb, 0.2f}).Spawn();
  // The crumb is due at 0.2 s; a repeating timer would add another at 0.4 s, before the object
  // goes at 0.5 s. The keeper's timer is given no time and must leave it standing.
  RunFor(0.4f);
  EXPECT_TRUE(doomed);
  RunFor(0.2f);
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(keeper);
  // Stops the test if there is no body, before the next line dereferences one.
  ASSERT_EQ(FindComponents<Body>().size(), 1u);
  EXPECT_EQ(FindComponent<Body>()->Object().Position().x, 4.f);
}

TEST_F(RelaysTest, AnExplosionThrowsItsPartsUpwards) {
  const auto blast =
      Build("Blast")
          .At(5, 0)
          .With<ExplosionEffect>({.parts = {Crumb}, .partsCount = 6, .torquePower = 5, .minForce = 6, .maxForce = 8})
          .Spawn();
  RunFor(0.3f);
  // A single template in parts has to serve for all six pieces, which hang under the blast.
  ASSERT_EQ(blast->ChildCount(), 6);
  for (const auto& part : blast->Children()) {
    EXPECT_NEAR(part->Position().x, 5.f, 0.5f);
    EXPECT_GT(part->Position().y, 1.f);
  }
}

TEST_F(RelaysTest, OfTwoObjectsTheFirstIsShown) {
  // Both objects start in the state opposite to the expected one, so the picker has to switch one
  // on and the other off.
  const auto first = Build("First").Hidden().Spawn();
  const auto last = Build("Last").Spawn();
  Build("Picker").With<EnableRandom>({{first, last}}).Spawn();
  EXPECT_TRUE(first->IsActive());
  EXPECT_FALSE(last->IsActive());
}

TEST_F(RelaysTest, AGroupHoldsItsParticlesBackWhicheverWakesFirst) {
  Ref<ParticleSystem> earlier, later;
  // One system sits on the group's own object, ahead of the group component, and the other on a
  // child. The Into calls stand earlier in the chain because the group's settings copy both
  // references.
  const auto group = Build("Group")
                         .With<ParticleSystem>()
                         .Into(earlier)
                         .Child(Build("Sparks").With<ParticleSystem>().Into(later))
                         .With<ParticlesSystemGroup>({{earlier, later}})
                         .Spawn()
                         ->Get<ParticlesSystemGroup>();
  RunFrames(2);
  EXPECT_FALSE(earlier->IsAlive() || later->IsAlive());
  group->PlayParticles();
  EXPECT_TRUE(earlier->IsPlaying() && later->IsPlaying());
  group->StopParticles();
  EXPECT_FALSE(later->IsPlaying());
}

}  // namespace
}  // namespace driftshot
