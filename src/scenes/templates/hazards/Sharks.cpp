/*
 * Builds three sharks: one that leaps over the raft, one that spits a shot back, and one that
 * surfaces in vain. They share a picture and, for the first two, a wake of bubbles. The leap is a
 * clip with curves handed to its controller, the spit is a tween sequence started by the OnThrow
 * event, and the sad shark runs on a timed clip and a position curve. Clips find the picture by
 * the name "Body".
 */
#include "battle/hazards/Shark.hpp"
#include "battle/hazards/SharkMissShotController.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "effects/animators/CurveAnimators.hpp"
#include "effects/relays/EventRelays.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/timing/Tween.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/templates/hazards/HazardTemplates.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot {
namespace {

Sprite Pose(std::string_view name) { return "SpriteBase/Shark/" + std::string(name); }

/// Looms up out of the deep, snaps its way over the raft, and is gone again.
std::shared_ptr<const StateMachine> Leap() {
  constexpr float kSnaps = 4.f;
  // Both sprites are made once and captured, so no name is put together while the clip runs.
  const auto snap = [open = Pose("Bite"), shut = Pose("Swim")](SceneObject& body, float snaps) {
    // Only the fraction of the count matters: at 1.2 the mouth is shut, at 1.5 it is open. It is
    // thus open for the last 70 percent of each snap, and shut again when the count ends on a
    // whole 4.
    body.Get<SpriteRenderer>()->SetSprite(Repeat(snaps, 1.f) > 0.3f ? open : shut);
  };
  const auto fade = [](SceneObject& body, float alpha) { body.Get<SpriteRenderer>()->SetAlpha(alpha); };
  // The keys run from 0 to 1 as shares of the leap, not seconds. The alpha reaches 0 only at the
  // very end, after the nose has turned down.
  const AnimationClip clip{
      .tracks = {{"Body", Channel::Angle,
                  Curve::Smooth({{0.f, 10.f}, {0.1f, 48.f}, {0.5f, 0.f}, {0.85f, -45.f}, {1.f, -68.f}})}},
      .customTracks = {{"Body", snap, Curve::Linear({{0.08f, 0.f}, {0.9f, kSnaps}})},
                       {"Body", fade, Curve::Linear({{0.f, 0.f}, {0.02f, 1.f}, {0.965f, 1.f}, {1.f, 0.f}})}}};
  return std::make_shared<StateMachine>(StateMachine{{.states = {{Shark::kAttackClip, clip}}}});
}

/// Flings its head back to spit the shot out, and then noses down into the deep.
void SpitAndDive(Ref<SpriteRenderer> picture) {
  const Ref<SceneObject> body = picture->Object();
  picture->SetSprite(Pose("Throw"));
  // Runs beside the sequence below rather than in it, and works on the scale, which the sequence
  // leaves alone.
  PunchScale(body, Vec3(0.25f, -0.15f, 0.f), 0.35f, 8);
  // A joined tween starts with the one appended before it, and the next step waits for the longer
  // of the two. The throw thus takes 0.25 seconds, the pause ends at 0.4, where the picture
  // changes, the dive ends at 1.0 and the fade at 1.7.
  Sequence(picture)
      .Append(TweenLocalAngle(body, 108.f, 0.08f))
      .Join(TweenLocalY(body, 0.7f, 0.25f))
      .AppendInterval(0.15f)
      .AppendCallback([picture] { picture->SetSprite(Pose("Swim")); })
      .Append(TweenLocalAngle(body, -18.f, 0.6f).Eased(Ease::InOutSine))
      .Join(TweenLocalY(body, 0.f, 0.6f).Eased(Ease::InSine))
      .Append(TweenNumber(picture, 1.f, 0.f, 0.7f, [picture](float alpha) { picture->SetAlpha(alpha); }));
}

}  // namespace

Builder SharkPicture(std::string name, std::string_view pose) {
  return Build(std::move(name))
      .With<SpriteRenderer>({.sprite = Pose(pose), .sortingLayer = SortingLayers::FallingInWater, .order = 1});
}

Builder SharkWake() {
  // Bubbles come by distance, 5 for each unit travelled, so a shark that stays in place leaves
  // none. The negative gravity makes them rise.
  return Fx::Emitter("Wake", {.sprites = {Fx::Picture("Bubble")},
                              .rateOverDistance = 5.f,
                              .loop = true,
                              .shape = EmitterShape::Disc(0.35f),
                              .lifetime = {0.4f, 0.8f},
                              .size = {0.08f, 0.22f},
                              .color = Fx::kSpray,
                              .gravity = -1.f,
                              .sway = 0.06f,
                              .colorOverLife = FadeOut(0.5f)});
}

Builder AttackShark() {
  // Filled by Into below and read when the Shark is set up, so the Animator has to be added before
  // the Shark.
  Ref<Animator> animator;
  // The picture faces right, and the negative scale turns it left. It sits on a parent so that the
  // clip can turn "Body" freely: a positive angle still lifts the nose. The animator has speed 0
  // and does not advance the leap on its own; the Shark gets a reference to it.
  return Build("Shark")
      .Child(Build("Facing").Scale(-1.25f, 1.25f).Child(SharkPicture("Body", "Swim")))
      .Child(SharkWake())
      .With<Animator>({.machine = Leap(), .speed = 0.f})
      .Into(animator)
      .With<CircleCollider>({.radius = 0.5f, .isTrigger = true})
      .With<EnableDisableCalls>(
          {.onEnable = {[] { SoundManager::Instance().PlayGivenSound("Sound/Creature/SharkBite"); }}})
      .With<Shark>([&](Shark& shark) {
        shark.SharkAnimation = animator;
        shark.waterHitEffect = BigSplash;
        // It takes its time coming up, so that the player sees what is about to happen.
        shark.ControllerSpeed = 0.8f;
        // Slow at first, at its fastest at 0.13 of the run, and slowing again at the end.
        shark.speedCurve =
            Curve::Linear({{0.f, 0.08f}, {0.05f, 0.2f}, {0.13f, 1.1f}, {0.5f, 0.75f}, {0.9f, 1.f}, {1.f, 0.4f}});
        // It comes down on the water just after the share of the run from which that splashes.
        shark.HeighMul = 2.9f;
        // A key holds time, height and the slopes into and out of it. Equal slopes keep the path
        // free of kinks at 0.13 and 0.915; the top is at 0.5, and both ends lie below 0.
        shark.yPos = Curve({{0.f, -0.3f, 5.f, 5.f},
                            {0.13f, 0.35f, 4.f, 4.f},
                            {0.5f, 1.f},
                            {0.915f, 0.37f, -5.f, -5.f},
                            {1.f, -0.35f, -9.f, -9.f}});
      });
}

Builder MissShotShark() {
  const Builder body = SharkPicture("Body", "Bite").At(-0.15f, 0.1f).Angle(52.f);
  // A sibling of the body, not its child, so the punch and the turns of the spit do not move the
  // point the shot leaves from.
  const Builder shotPoint = Build("ShotPoint");
  return Build("SharkMissShot")
      .Children({body, shotPoint, SharkWake()})
      .With<CircleCollider>({.radius = 0.65f, .isTrigger = true})
      .With<SharkMissShotController>([&](SharkMissShotController& shark) {
        shark.ShotPoint = shotPoint.Object();
        shark.HitSounds = AudioClip::Variants("Sound/Creature/SharkHit");
        // The Ref is captured by value, as the local builders are gone by the time the event
        // fires.
        shark.OnThrow.Add([picture = body.Get<SpriteRenderer>()] { SpitAndDive(picture); });
      });
}

Builder SadShark() {
  // The rocking turns the body while the clip below changes only its alpha, so both can work on
  // the same object.
  const Builder body = SharkPicture("Body", "Sad").Angle(38.f).With<Kit::IdleMotion>({.rock = 5.f, .period = 0.7f});
  const auto fade = [](SceneObject& bone, float alpha) { bone.Get<SpriteRenderer>()->SetAlpha(alpha); };
  // Shared by the fade and the movement. The speed of 1 / 2.4 stretches the position curve over
  // the same 2.4 seconds: the shark is up by 0.48, sinks from 1.68, and is fully faded when
  // DestroyAtEnd removes it.
  constexpr float kSeconds = 2.4f;
  const AnimationClip appearance{
      .length = kSeconds,
      .customTracks = {
          {"Body", fade, Curve::Linear({{0.f, 0.f}, {0.2f, 1.f}, {kSeconds - 0.3f, 1.f}, {kSeconds, 0.f}})}}};
  return Build("SadShark")
      .Child(Build("Facing").At(0.f, 0.25f).Scale(-1.f, 1.f).Child(body))
      .With<Animator>({.machine = Animator::Playing(appearance)})
      .With<CurvePosition>({.DestroyAtEnd = true,
                            .PositionAnimation = Curve::Smooth({{0.f, 0.f}, {0.2f, 1.f}, {0.7f, 1.f}, {1.f, 0.f}}),
                            .SpeedAnimation = 1.f / kSeconds});
}

}  // namespace driftshot
