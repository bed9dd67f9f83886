/*
 * Builds a laser shot that charges at the muzzle, opens into a long beam and then fades. The outer
 * object carries the projectile with its type and booster, and a child holds the two visible
 * stages and the controller that times them. When the controller raises its collider event, the
 * projectile works out the damage and the fading of both stages is scheduled. The durations below
 * are shared between the particles, the scaling and the controller, which keeps these in step.
 */
#include "core/Layers.hpp"
#include "crew/weapons/LazerController.hpp"
#include "crew/weapons/Projectile.hpp"
#include "effects/animators/PoseAnimators.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/timing/Tween.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"
#include "scenes/templates/weapons/Elements.hpp"
#include "scenes/templates/weapons/Projectiles.hpp"
#include "scenes/templates/weapons/ShotDefinitions.hpp"

namespace driftshot {
namespace {

/// Far enough out for the box that does the damage to start clear of the shooter.
constexpr float kBeamMiddle = 22.1f;
// Sets the emitter's duration, the growth of the flare and the controller's delay before the beam,
// so all three change together.
constexpr float kChargeSeconds = 0.5f;
constexpr float kShineSeconds = 1.f;
// Must not exceed the shine, or the delay before the fade would turn negative.
constexpr float kFadeSeconds = 0.25f;

/// A flare at the muzzle that grows as it sucks sparks in.
Builder Charge(const Element& element) {
  const Builder flare =
      Build("Flare")
          .Scale(2.2f)
          .With<SpriteRenderer>(
              {.sprite = element.Picture("Lasers", "Flare"), .sortingLayer = SortingLayers::Effects, .order = 1})
          .With<Kit::IdleMotion>({.spin = 260.f, .pulse = 0.15f, .period = 0.14f});
  // Each ring shrinks to nothing while it turns from clear to opaque, which looks like light being
  // drawn in. The scaling speed is the inverse of the time: 1 / 0.5 gives 2, so the growth ends
  // with the charge. Local space makes the rings grow along with it.
  return Fx::Emitter("Charge", {.sprites = {Fx::Picture("Ring")},
                                .rate = 9.f,
                                .duration = kChargeSeconds,
                                .lifetime = 0.3f,
                                .size = 4.5f,
                                .color = element.color,
                                .sizeOverLife = {1.f, 0.f},
                                .colorOverLife = {kWhite.WithAlpha(0.f), kWhite},
                                .worldSpace = false,
                                .playOnEnable = false})
      .With<AB_Scale>({.scaleA = Vec3(0.3f), .scaleB = Vec3(1.f), .Speed = 1.f / kChargeSeconds})
      .Child(flare);
}

/// The beam, which snaps open about its middle, and the glints along it.
Builder Beam(const Element& element) {
  // 44.2 units, so that a box centred on the beam's middle reaches back to the muzzle.
  constexpr float kLength = 2.f * kBeamMiddle;
  // The shift back cancels the beam's own shift forward and puts the ray's origin at the muzzle
  // again.
  const Builder ray = Build("Ray")
                          .At(-kBeamMiddle, 0.f)
                          .With<SpriteRenderer>({.sprite = element.Picture("Lasers"),
                                                 .sortingLayer = SortingLayers::Projectile,
                                                 .size = {kLength, 0.f},
                                                 .mode = DrawMode::Tiled,
                                                 .scrollSpeed = {-9.f, 0.f}});
  // The height alone is scaled, from 0 to 1.8 in about a twelfth of a second, so the beam opens at
  // its full length. The ray is a child and opens with it.
  return Fx::Emitter("Beam", {.sprites = {Fx::Picture("Sparkle")},
                              .rate = 140.f,
                              .loop = true,
                              .shape = EmitterShape::Box(kLength, 0.4f),
                              .lifetime = {0.25f, 0.5f},
                              .speed = {0.3f, 1.5f},
                              .size = {0.2f, 0.45f},
                              .color = {kWhite, element.color},
                              .sizeOverLife = Fx::Swell(),
                              .playOnEnable = false})
      .At(kBeamMiddle, 0.f)
      .With<AB_Scale>({.scaleA = {1.f, 0.f, 1.f}, .scaleB = {1.f, 1.8f, 1.f}, .Speed = 12.f})
      .Child(ray);
}

}  // namespace

Builder LaserShot(const Element& element) {
  const Builder charge = Charge(element);
  const Builder beam = Beam(element);
  const Builder shot = Build(std::string(element.name) + "Laser")
                           .Layer(Layers::Projectile)
                           .With<Body>({.type = BodyType::Static})
                           .With<Projectile>([&](Projectile& projectile) {
                             projectile.Type = element.type;
                             // Every shot gets a booster object of its own, so changing one leaves
                             // other shots alone.
                             projectile.BoosterScriptable = std::make_shared<BoosterObject>(Shots::Laser(element.type));
                           });

  // The controller destroys its own object when it is done, which must not take the shot along before it has reported.
  const Builder light = Build("Light").Children({beam, charge}).With<LazerController>([&](LazerController& laser) {
    // The charge is the first stage and the beam the second, which waits until the charge time is
    // over.
    laser.SecondDelay = kChargeSeconds;
    laser.EndDelay = kShineSeconds;
    laser.FirstPS = {charge.Get<ParticleSystem>()};
    laser.SecondPS = {beam.Get<ParticleSystem>()};
    laser.OnOpenCollider.Add(shot.Get<Projectile>(), &Projectile::LazerDamageCalculation);
    // This runs long after the builder has returned, so it keeps copies of the object references.
    // Capturing the local builders by reference would leave them dangling.
    laser.OnOpenCollider.Add([charge = charge.Object(), beam = beam.Object()] {
      // The fade waits 0.75 seconds and takes 0.25, so it ends exactly one second after the event.
      // The charge shrinks as a whole, whereas the beam just narrows and keeps its length.
      TweenScale(charge, 0.f, kFadeSeconds).Delay(kShineSeconds - kFadeSeconds);
      TweenScaleY(beam, 0.f, kFadeSeconds).Delay(kShineSeconds - kFadeSeconds);
    });
  });
  return shot.Children({Build("RightSide").At(kBeamMiddle, 0.f), light});
}

}  // namespace driftshot
