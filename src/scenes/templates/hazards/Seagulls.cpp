/*
 * Builds the seagull: a root with a body, a trigger and a controller, and under it one child for
 * each look, a feather burst and the point it shoots from. The looks are separate objects, stored
 * in the controller's array by its own state constants, and only the flying one starts visible.
 * Flying is animated by swapping sprites and bobbing the picture, falling by a simple rocking
 * motion.
 */
#include "battle/hazards/SeagullController.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "effects/relays/EventRelays.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/templates/hazards/HazardTemplates.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"

namespace driftshot {
namespace {

Sprite Pose(std::string_view name) { return "SpriteBase/Seagull/" + std::string(name); }

Builder GullPicture(std::string_view pose) {
  // The name matters: the tracks of WingBeat find the picture by it.
  return Build("Picture").Scale(1.15f).With<SpriteRenderer>(
      {.sprite = Pose(pose), .sortingLayer = SortingLayers::FallingInWater});
}

AnimationClip WingBeat() {
  constexpr float kSeconds = 0.4f;
  // The middle pose appears twice, so the wings pass through it on the way down and again on the
  // way up.
  const std::array frames{Pose("FlyUp"), Pose("FlyMid"), Pose("FlyDown"), Pose("FlyMid")};
  const auto show = [frames](SceneObject& picture, float frame) {
    // The frame number runs from 0 to 4 over the 0.4 seconds, 0.1 for each pose: at 0.25 it is
    // 2.5, which gives index 2, "FlyDown". At the very end it reaches 4, and the remainder brings
    // that back to 0 instead of reading past the array.
    picture.Get<SpriteRenderer>()->SetSprite(frames[FloorToInt(frame) % frames.size()]);
  };
  // The bird is highest at 0.24 seconds, while the wings are down, and lowest at the start and
  // end, where equal values close the loop.
  return {
      .length = kSeconds,
      .loops = true,
      .tracks = {{"Picture", Channel::Y, Curve::Smooth({{0.f, -0.05f}, {0.6f * kSeconds, 0.05f}, {kSeconds, -0.05f}})}},
      .customTracks = {{"Picture", show, Curve::Linear({{0.f, 0.f}, {kSeconds, frames.size()}})}}};
}

void Squawk() { SoundManager::Instance().PlayRandomSound(AudioClip::Variants("Sound/Creature/SeagullCall")); }

}  // namespace

Builder FlyingSeagull() {
  // The animator sits on the parent and moves the child, so hiding "Flying" takes the picture and
  // its animation away together.
  return Build("Flying").Child(GullPicture("FlyMid")).With<Animator>({.machine = Animator::Playing(WingBeat())});
}

Builder FallingSeagull() {
  return Build("Falling").Hidden().Child(GullPicture("Hit").With<Kit::IdleMotion>({.rock = 14.f, .period = 0.35f}));
}

Builder FeatherBurst() {
  // The feathers leave in one burst, are soon braked by the drag, and then sink, swaying, under a
  // mild gravity.
  return Fx::Emitter("Feathers", {.sprites = {Pose("Feather")},
                                  .burst = 12,
                                  .lifetime = {0.7f, 1.3f},
                                  .speed = {2.f, 6.f},
                                  .size = {0.14f, 0.24f},
                                  .angle = {0.f, 360.f},
                                  .spin = {-200.f, 200.f},
                                  .gravity = 3.f,
                                  .drag = 3.5f,
                                  .sway = 0.15f,
                                  .colorOverLife = FadeOut(0.7f),
                                  .playOnEnable = false});
}

Builder Seagull() {
  const Builder root = Build("Seagull").With<SeagullController>();
  SeagullController& gull = *root.Get<SeagullController>();
  gull.HitSounds = AudioClip::Variants("Sound/Creature/SeagullHit");
  // Into follows the body directly to store it in m_Rig. The call is tied to enabling, so a gull
  // that is switched off and on again squawks anew.
  return root.With<Body>({.type = BodyType::Kinematic, .freezeRotation = true})
      .Into(gull.m_Rig)
      .With<CapsuleCollider>({.size = {1.1f, 1.1f}, .isTrigger = true})
      .With<EnableDisableCalls>({.onEnable = {Squawk}})
      .Children({
          FlyingSeagull().Into(gull.SeagullAnimations[SeagullController::kFlying]),
          GullPicture("Throw").Hidden().Into(gull.SeagullAnimations[SeagullController::kHit]),
          FallingSeagull().Into(gull.SeagullAnimations[SeagullController::kFalling]),
          FeatherBurst().Into(gull.PS),
          // Forward, and steeply enough to come down on the tallest raft from just above the water.
          Build("ShotPoint").Angle(155.f).Into(gull.ShotPoint),
      });
}

}  // namespace driftshot
