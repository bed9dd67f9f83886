/*
 * Builds the scene objects of three raft-wide skills: a leaping shark, a cloud of acid rain and a
 * sleeping mist. Each builder makes its emitters and sprites first, and then adds a skill
 * component whose fields receive references to them. The shark's and the rain's emitters do not
 * start when enabled and are handed to their component in a list, whereas the mist's are left to
 * start as they do by default. The parts are tied together by object names, shared offsets and
 * scales, so a change to one often needs its counterpart changed too.
 */
#include "scenes/templates/weapons/ClanSkills.hpp"

#include "battle/skills/ClanSkillEffects.hpp"
#include "battle/skills/CloudSkills.hpp"
#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "effects/relays/TimerDestroy.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot {
namespace {

/// The sea's surface, from a raft's pivot.
constexpr float kWaterline = -0.45f;

/// The shark waits out of sight, shoots up through the raft, rolls over and dives.
std::shared_ptr<const StateMachine> SharkLeap() {
  // Makes a track that holds the shark shown or hidden for a whole clip. The curve is constant at
  // 0 or 1, and the test against 0.5 turns that number into a yes or no.
  const auto shown = [](float visible) {
    return AnimationClip::CustomTrack{"Shark", [](SceneObject& shark, float value) { shark.SetActive(value > 0.5f); },
                                      Curve::Constant(visible)};
  };
  const AnimationClip lurk{.customTracks = {shown(0.f)}};
  // The height rises 7 units in the first 0.45 seconds, barely 0.4 more until 0.8, and then drops
  // 8.4 by the end. The roll begins at 0.5, once the steep climb is over, and finishes at 1.15,
  // during the fall.
  const AnimationClip leap{
      .length = 1.5f,
      .tracks = {{"Shark", Channel::Y, Curve::Smooth({{0.f, 0.f}, {0.45f, 7.f}, {0.8f, 7.4f}, {1.5f, -1.f}})},
                 {"Shark", Channel::Angle, Curve::Smooth({{0.5f, 0.f}, {1.15f, -170.f}})}},
      .customTracks = {shown(1.f)}};
  // The trigger starts the leap, and the end of the clip leads back to lurking, which hides the
  // shark again and readies it for another trigger. Neither change blends, so the two visibility
  // tracks are never mixed into a value in between.
  return std::make_shared<StateMachine>(StateMachine{{
      .states = {{"Lurk", lurk}, {"Leap", leap}},
      .transitions = {{.from = "Lurk", .to = "Leap", .trigger = "PlayTrigger", .blend = 0.f},
                      {.from = "Leap", .to = "Lurk", .atEnd = true, .blend = 0.f}},
  }});
}

// The collider is a trigger, so a drop reports what it touches without pushing it. The hit effect
// is passed as a function and not built here.
Builder RainDrop() {
  return Build("RainDrop")
      .Layer(Layers::Projectile)
      .Child(Build("Sprite").Scale(0.45f).With<SpriteRenderer>(
          {.sprite = Fx::Picture("Drop"), .color = Fx::kSlime, .sortingLayer = SortingLayers::Projectile}))
      .With<Body>()
      .With<CircleCollider>({.radius = 0.12f, .isTrigger = true})
      .With<ClanSkill_RainDrop>([](ClanSkill_RainDrop& drop) { drop.HitEffect = AcidHit; })
      // One that misses the raft would fall for ever.
      .With<TimerDestroy>({.destroyTime = 3.f});
}

/// Adds a point over each column of a raft to the cloud, which does not hang over the raft's very middle.
std::vector<Ref<SceneObject>> AddDropPoints(const Builder& cloud, int columns) {
  // The same shift as the emitters get in AcidRainSkill, so the drops fall from the middle of the
  // puffs. Change both together.
  constexpr float kCloudOffset = 0.44f;
  std::vector<Ref<SceneObject>> points;
  for (int column = 0; column < columns; ++column) {
    // Spreads the columns evenly about the middle, one cell apart. Four columns give -1.5, -0.5,
    // 0.5 and 1.5 cells, and five give -2 to 2, each then moved left by the offset. No columns
    // give an empty list.
    const Builder point = Build("DropPoint").At((column - 0.5f * (columns - 1)) * kCellSize.x - kCloudOffset, -0.4f);
    // A builder is a handle to its object, so adding a child through the constant reference still
    // changes the caller's cloud.
    cloud.Child(point);
    points.push_back(point.Object());
  }
  return points;
}

}  // namespace

Builder SharkSkill() {
  // A flat line of splashes, 7 units wide, along the waterline. It loops, so it goes on until
  // something stops it.
  const Builder churn = Fx::Emitter("Churn", {.sprites = {Fx::Picture("Splash")},
                                              .rate = 26.f,
                                              .loop = true,
                                              .shape = EmitterShape::Box(7.f, 0.f),
                                              .lifetime = {0.4f, 0.7f},
                                              .size = {0.7f, 1.4f},
                                              .color = {Fx::kSpray, kWhite},
                                              .sizeOverLife = Fx::Swell(),
                                              .playOnEnable = false})
                            .At(0.f, kWaterline);
  // A direction of 70 degrees is 20 short of straight up, and the streaks turn to face the way
  // they fly, so they read as wind driven upwards.
  const Builder gale = Fx::Emitter("Gale", {.sprites = {Fx::Picture("Streak")},
                                            .rate = 40.f,
                                            .loop = true,
                                            .shape = EmitterShape::Box(7.f, 0.5f),
                                            .lifetime = {0.4f, 0.7f},
                                            .speed = {5.f, 9.f},
                                            .direction = 70.f,
                                            .spread = 20.f,
                                            .size = {0.8f, 1.5f},
                                            .color = Fx::kSpray,
                                            .colorOverLife = FadeOut(0.4f),
                                            .faceTravel = true,
                                            .playOnEnable = false});
  // The three splashes wait under one hidden parent, which is what the skill receives, so showing
  // that single object brings them all.
  const Builder splats = Build("WaterSplats").Hidden();
  for (const float x : {-2.f, 0.f, 2.f}) splats.Child(BigSplash().At(x, kWaterline));

  // The name has to stay "Shark", because the tracks of the clips find their target by it.
  const Builder shark = Build("Shark").At(0.f, -5.f).Angle(90.f).Scale(2.8f).With<SpriteRenderer>(
      {.sprite = "SpriteBase/Shark/Bite", .sortingLayer = SortingLayers::Default});
  // The animator sits on the parent, since its clips switch the shark itself off. On the shark, it
  // would be switched off too and could not bring it back.
  const Builder stage = Build("Stage").Child(shark).With<Animator>({.machine = SharkLeap()});

  return Build("SharkSkill")
      .Children({churn, gale, splats, stage})
      .With<ClanSkillEffects>([&](ClanSkillEffects& skill) {
        skill.SkillMainPS = {churn.Get<ParticleSystem>(), gale.Get<ParticleSystem>()};
        skill._StartScale = {.InitialScale = Vec3(0.1f),
                             .EndScale = Vec3(1.f),
                             .Duration = {1.f, 1.5f, 1.f},
                             .EaseLine = Ease::InOutSine};
        skill.SharkAnimator = stage.Get<Animator>();
        skill.WaterSplats = splats.Object();
      });
}

Builder AcidRainSkill() {
  // The burst gives the cloud a body at once, and the rate then keeps it up: 22 a second, living
  // 1.7 seconds on average, settle at about 37 puffs. They grow from nothing and shrink to
  // nothing, so none is seen to appear or vanish abruptly.
  const Builder billows = Fx::Emitter("Billows", {.sprites = {Fx::Picture("Puff")},
                                                  .burst = 14,
                                                  .rate = 22.f,
                                                  .loop = true,
                                                  .shape = EmitterShape::Box(5.6f, 0.6f),
                                                  .lifetime = {1.4f, 2.f},
                                                  .speed = 0.15f,
                                                  .size = {1.2f, 1.9f},
                                                  .spin = {-15.f, 15.f},
                                                  .color = {Fx::kSoot, Color::Hex(0x8a83a6), Color::Hex(0xa9c98a)},
                                                  .sizeOverLife = {0.f, 1.f, 1.f, 1.f, 0.f},
                                                  .playOnEnable = false});
  // Mere decoration, without colliders; the drops that hit are made from RainDrop. The delay lets
  // the cloud gather first, and the order puts the streaks behind it. At 8 to 10 units a second
  // for 0.6 seconds, they fall 4.8 to 6 units.
  const Builder drizzle = Fx::Emitter("Drizzle", {.sprites = {Fx::Picture("Streak")},
                                                  .order = -1,
                                                  .rate = 45.f,
                                                  .loop = true,
                                                  .delay = 0.7f,
                                                  .shape = EmitterShape::Box(6.f, 0.f),
                                                  .lifetime = 0.6f,
                                                  .speed = {8.f, 10.f},
                                                  .direction = -90.f,
                                                  .spread = 0.f,
                                                  .size = 0.7f,
                                                  .color = Fx::kSlime,
                                                  .colorOverLife = FadeOut(0.6f),
                                                  .faceTravel = true,
                                                  .playOnEnable = false});
  const Builder cloud = Build("Cloud").Children({billows.At(-0.44f, 0.f), drizzle.At(-0.44f, 0.f)});
  return Build("AcidRainSkill").Child(cloud).With<ClanSkillEffects_AcidRain>([&](ClanSkillEffects_AcidRain& skill) {
    skill.Particles = {billows.Get<ParticleSystem>(), drizzle.Get<ParticleSystem>()};
    // Passed uncalled, so that the skill can build as many drops as it needs.
    skill.RainDropTemplate = RainDrop;
    // The emitters and the drop points are children of the cloud, so they follow wherever it is
    // moved.
    skill.TargetPositionBySize = cloud.Object();
    // The second number in each field's name is the count of columns. All three sets are made in
    // advance and lie under the cloud together, 15 points with the same name, so the lists alone
    // tell them apart.
    skill.DropPoints_3x4 = AddDropPoints(cloud, 4);
    skill.DropPoints_3x5 = AddDropPoints(cloud, 5);
    skill.DropPoints_4x6 = AddDropPoints(cloud, 6);
  });
}

Builder SleepSkill() {
  // Clear at both ends, so that the smoke fades in and out instead of popping.
  const Gradient drift{kWhite.WithAlpha(0.f), kWhite.WithAlpha(0.62f), kWhite.WithAlpha(0.62f), kWhite.WithAlpha(0.f)};
  // Seven clouds at once and 7.5 a second for 3 seconds make about 29. The last may live another 3
  // seconds, so the mist is gone after about 6. The particles stay in local space, so the scales
  // of the parents apply to them.
  const Builder mist = Fx::Emitter("Mist", {.sprites = {Fx::Picture("Smoke")},
                                            .burst = 7,
                                            .rate = 7.5f,
                                            .duration = 3.f,
                                            .shape = EmitterShape::Box(4.4f, 2.6f),
                                            .lifetime = {2.f, 3.f},
                                            .speed = 0.2f,
                                            .size = {1.8f, 2.8f},
                                            .spin = {-12.f, 12.f},
                                            .color = {Color::Hex(0x9d7bf5), Color::Hex(0xe2c4ff)},
                                            .colorOverLife = drift,
                                            .worldSpace = false});
  // These stop after 3.5 seconds and are gone by about 4.8, before the last of the mist. The
  // slight gravity lets them sink.
  const Builder stars = Fx::Emitter("Stars", {.sprites = {Fx::Picture("Star")},
                                              .rate = 8.f,
                                              .duration = 3.5f,
                                              .shape = EmitterShape::Box(5.f, 3.f),
                                              .lifetime = 1.3f,
                                              .size = {0.18f, 0.34f},
                                              .spin = {-60.f, 60.f},
                                              .color = Fx::kSpark,
                                              .gravity = 0.4f,
                                              .sizeOverLife = {0.f, 1.f, 0.f},
                                              .worldSpace = false});
  // The skill scales the smoke by about 19 by 9.5 for a small raft, for which these particles are laid out.
  const Builder smoke = Build("Smoke").Child(Build("Fit").Scale(1.f / 19.f, 1.f / 9.5f).Children({mist, stars}));
  return Build("SleepSkill").Child(smoke).With<ClanSkillEffects_Sleep>([&](ClanSkillEffects_Sleep& skill) {
    // The skill gets the outer object, and the inverse scale stays on the inner one. For a small
    // raft, 19 times 1/19 leaves the layout at its own size; a scale of 38 would make it twice as
    // wide.
    skill.SmokeSize = smoke.Object();
  });
}

}  // namespace driftshot
