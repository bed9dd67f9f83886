/*
 * Builds the two things that hang from balloons, an explosive barrel and a mystery box. Both are
 * put together from the same small helpers for a swinging picture, tied balloons and a burst, and
 * both hand references to their children to a controller on the root. The barrel can be hit in two
 * places, its balloons and its drum, each with a collider of its own, whereas the box has one
 * collider for everything.
 */
#include "battle/hazards/BarrelExplosiveControler.hpp"
#include "battle/hazards/MatchMysteryBoxController.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "effects/relays/TriggerEnterEvent.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/hazards/HazardTemplates.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"
#include "windows/gifts/MessageGiftDeliveryAd.hpp"

namespace driftshot {
namespace {

// Used both for the controller's Range and for the size of the blast effect, so what is seen keeps
// matching what is hurt.
constexpr float kBlastRange = 1.9f;
constexpr float kBlastDamage = 50.f;
/// Where the strings are tied.
constexpr float kKnotY = 0.45f;

Builder Prop(std::string name, std::string_view picture, int order = 0) {
  return Build(std::move(name))
      .With<SpriteRenderer>({.sprite = "SpriteBase/Drops/" + std::string(picture),
                             .sortingLayer = SortingLayers::FallingInWater,
                             .order = order});
}

Builder Tethered(std::string name, std::string_view picture) {
  // Order -1 draws the balloons behind the hanging picture, which has order 0.
  return Prop(std::move(name), picture, -1)
      .At(0.f, kKnotY)
      .Scale(1.25f)
      .With<Kit::IdleMotion>({.rock = 5.f, .period = 2.6f});
}

Builder Dangling(std::string_view picture) {
  // The period is that of the balloons, so the two swings never drift apart, and the phase keeps
  // them from moving as one stiff piece.
  return Prop("Picture", picture).With<Kit::IdleMotion>({.rock = 4.f, .period = 2.6f, .phase = 0.35f});
}

/// Shreds of rubber and a puff of air, which wait to be played.
Builder BalloonBurst(const Gradient& colors) {
  const Builder burst = Fx::Bits("Confetti", colors, 22, 6.f, 0.3f)
                            .At(0.f, 1.7f)
                            .Children({Fx::Shockwave(kWhite, 2.4f), Fx::Pop("Burst", kWhite, 1.3f)});
  // This has to follow Children, so that the shockwave and the pop are switched to waiting as well
  // as the confetti.
  burst.Object()->ForEachInChildren<ParticleSystem>([](ParticleSystem& part) { part.Effect().playOnEnable = false; });
  return burst;
}

void PlayPop() { SoundManager::Instance().PlayGivenSound("Sound/Battle/BalloonPop"); }

}  // namespace

Builder ExplosiveBarrel() {
  const Builder root = Build("ExplosiveBarrel").With<BarrelExplosiveControler>();
  // A Ref and not a plain reference, because the trigger event below keeps it after this function
  // has returned.
  const Ref<BarrelExplosiveControler> barrel = root.Get<BarrelExplosiveControler>();
  barrel->Range = kBlastRange;
  barrel->Damage = kBlastDamage;
  barrel->OnHit.Add(PlayPop);

  // The capsule covers heights 0.9 to 2.4 and the drum's box -0.5 to 0.5, so there is a gap of 0.4
  // between the two targets. The tags tell them apart, as they share a layer.
  const Builder balloons = Build("Balloons")
                               .Tag(Tags::Balloons)
                               .Layer(Layers::ExplosiveBarrel)
                               .With<CapsuleCollider>({.size = {1.9f, 1.5f}, .offset = {0.f, 1.65f}, .isTrigger = true})
                               .Child(Tethered("Bunch", "Balloons"));
  // The body is on the drum rather than on the root, so physics can move the drum without taking
  // the balloons along. Only contacts with the raft or a character are passed on to HitTarget.
  const Builder drum =
      Build("Barrel")
          .Tag(Tags::Barrel)
          .Layer(Layers::ExplosiveBarrel)
          .With<Body>({.type = BodyType::Kinematic, .freezeRotation = true})
          .With<BoxCollider>({.size = {0.75f, 1.f}, .isTrigger = true})
          .With<TriggerEnterEvent>({.LayerNames = {Layers::Raft, Layers::Character},
                                    .TriggerEvent = {barrel, &BarrelExplosiveControler::HitTarget}})
          .Children({Dangling("Barrel"), Build("AoeDamage").At(0.f, -0.4f).Hidden().Into(barrel->AoeDamage)});
  // The effects wait in different ways: the balloon burst is active but has its particles held
  // back, while the blast is a hidden object.
  return root.Children({
      balloons.Into(barrel->Balloons),
      drum.Into(barrel->Barrel),
      BalloonBurst({Palette::Gold, Palette::Danger, Palette::Blue}).Into(barrel->BalloonHitPS),
      DynamiteBlast(kBlastRange).Hidden().Into(barrel->BarrelHitPS),
  });
}

Builder MysteryBox() {
  const Builder root = Build("MysteryBox").With<MatchMysteryBoxController>();
  MatchMysteryBoxController& box = *root.Get<MatchMysteryBoxController>();
  box.HitSounds = AudioClip::Variants("Sound/Impact/Box");
  // The box gets the window's opener as a callable, so the link between the two is made here.
  box.OpenOffer = MessageGiftDeliveryAd::Open;

  // At 4 a second and 0.6 seconds each, two or three sparkles are alive at a time. Each grows from
  // nothing and shrinks back, so none pops in or out.
  const Builder twinkle = Fx::Emitter("Twinkle", {.sprites = {Fx::Picture("Sparkle")},
                                                  .rate = 4.f,
                                                  .loop = true,
                                                  .shape = EmitterShape::Ring(0.65f),
                                                  .lifetime = 0.6f,
                                                  .size = {0.25f, 0.45f},
                                                  .color = {kWhite, Palette::Gold},
                                                  .sizeOverLife = {0.f, 1.f, 0.f}});
  // One capsule, from -0.525 to 2.025 in height, takes in the box and its balloons, and the body
  // on the root moves them together. The four balloons are tied at the same point and overlap when
  // shown together.
  return root.With<Body>({.type = BodyType::Kinematic})
      .With<CapsuleCollider>({.size = {1.05f, 2.55f}, .offset = {0.f, 0.75f}, .isTrigger = true})
      .Children({
          Dangling("MysteryBox"),
          twinkle,
          Tethered("BlueBalloon", "Balloon2").Into(box.BlueBalloon),
          Tethered("GreenV1Balloon", "Balloon1").Into(box.GreenV1Balloon),
          Tethered("GreenV2Balloon", "Balloon3").Into(box.GreenV2Balloon),
          Tethered("RedBalloon", "Balloon0").Into(box.RedBalloon),
          BalloonBurst({Palette::Gold, Palette::Go, Palette::Purple}).Into(box.CollisionParticles),
      });
}

}  // namespace driftshot
