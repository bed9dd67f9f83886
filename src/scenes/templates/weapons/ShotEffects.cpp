/*
 * Composes the short particle effects of firing, hits, blasts and splashes from the shared parts
 * in Fx. Most are an Effect with a name, a time and a list of parts; RecoilDust is a bare emitter
 * that removes itself. The time has to cover the longest emission plus the longest particle life,
 * or the tail would be cut off. Blast and Splash are recipes that scale with one number, while the
 * other hits have fixed sizes.
 */
#include "scenes/templates/weapons/ShotEffects.hpp"

#include "scenes/kit/Style.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"

namespace driftshot {
namespace {

using namespace Fx;

// Ties the ring, stars and burst of TennisHit together.
constexpr Color kFelt = Color::Hex(0xdcf23c);
constexpr Color kPink = Color::Hex(0xff7fb8);

/// Shots start a little ahead of where the barrel is drawn to end.
constexpr Vec2 kDrawnMuzzle{-0.05f, 0.15f};

/// Tongues of flame that leave in one direction and stay upright.
Builder Flames(int count, RandomRange speed, float direction, float spread, float size) {
  // Direction and spread are in degrees, with 0 to the right and 90 up. Negative gravity lifts the
  // flames while strong drag brakes their first rush, and the small range of angles keeps the
  // tongues upright.
  return Emitter("Flames", {.sprites = {Picture("Flame")},
                            .burst = count,
                            .lifetime = {0.45f, 0.8f},
                            .speed = speed,
                            .direction = direction,
                            .spread = spread,
                            .size = {0.6f * size, size},
                            .angle = {-12.f, 12.f},
                            .gravity = -4.f,
                            .drag = 4.5f,
                            .sizeOverLife = Swell()});
}

/// What all blasts share: smoke, a ball of fire and a wave that shows how far the damage reaches.
Builder Blast(std::string name, float radius, std::initializer_list<Builder> extras) {
  // Sizes and speeds grow with the radius, but the counts do not. The wave is 2.2 radii across, a
  // little more than the damaged circle: for dynamite's 1.8 that is 3.96 against a diameter of
  // 3.6. The extras come with fixed numbers of their own and have to be tuned for each blast.
  return Effect(
             std::move(name), 1.5f,
             {Puffs({kSoot, kAsh}, 14, 5.5f * radius, 0.85f * radius), Shockwave(Palette::Cream, 2.2f * radius, 0.35f),
              Emitter("Fireballs", {.sprites = {Picture("Puff")},
                                    .burst = 9,
                                    .lifetime = {0.3f, 0.55f},
                                    .speed = {radius, 4.f * radius},
                                    .size = {0.5f * radius, 0.8f * radius},
                                    .angle = {0.f, 360.f},
                                    .color = {kSpark, kEmber},
                                    .drag = 6.f,
                                    .sizeOverLife = Swell(),
                                    .colorOverLife = {kWhite, kWhite, Palette::Danger}}),
              Pop("Explosion", kWhite, 1.9f * radius, 0.32f), Pop("Burst", kWhite, 1.2f * radius, 0.12f)})
      .Children(extras);
}

Builder Splash(std::string name, float size) {
  // Size 1 throws 12 drops at up to 5.5, size 2 throws 24 at up to 7. The drops themselves stay
  // the same size, so a big splash has more of them and not larger ones. The 1.3 seconds outlast
  // the foam, which lives longest with 1.1.
  return Effect(std::move(name), 1.3f,
                {Emitter("Crown", {.sprites = {Picture("Splash")},
                                   .burst = 1,
                                   .lifetime = 0.55f,
                                   .size = size,
                                   .color = kSpray,
                                   .sizeOverLife = Swell(),
                                   .colorOverLife = FadeOut(0.7f)}),
                 Emitter("Drops", {.burst = RoundToInt(12.f * size),
                                   .shape = EmitterShape::Box(0.4f * size, 0.f),
                                   .lifetime = {0.5f, 0.85f},
                                   .speed = {3.f, 4.f + 1.5f * size},
                                   .spread = 55.f,
                                   .size = {0.08f, 0.18f},
                                   .color = {kWhite, kSpray},
                                   .gravity = 14.f,
                                   .sizeOverLife = {1.f, 1.f, 0.3f}}),
                 Emitter("Foam", {.sprites = {Picture("Foam")},
                                  .burst = 1,
                                  .lifetime = 1.1f,
                                  .size = 1.4f * size,
                                  .sizeOverLife = {0.4f, 0.85f, 1.f},
                                  .colorOverLife = FadeOut(0.35f)})});
}

}  // namespace

Builder MuzzleFlash() {
  // The barrel is turned by -90 degrees, so that direction 0 of its emitters points down the
  // muzzle's axis. The offset's positive height therefore lies backward from the line of fire. The
  // flash is not in world space and so stays on a moving muzzle.
  return Effect("MuzzleFlash", 0.8f,
                {Build("Barrel")
                     .At(kDrawnMuzzle)
                     .Angle(-90.f)
                     .Children({Emitter("Smoke", {.sprites = {Picture("Puff")},
                                                  .burst = 5,
                                                  .lifetime = {0.35f, 0.65f},
                                                  .speed = {1.5f, 5.f},
                                                  .direction = 0.f,
                                                  .spread = 45.f,
                                                  .size = {0.2f, 0.38f},
                                                  .angle = {0.f, 360.f},
                                                  .gravity = -2.f,
                                                  .drag = 6.f,
                                                  .sizeOverLife = Swell()}),
                                Emitter("Flash", {.sprites = {Picture("MuzzleFlash")},
                                                  .burst = 1,
                                                  .lifetime = 0.14f,
                                                  .size = 0.85f,
                                                  .sizeOverLife = Swell(),
                                                  .worldSpace = false})})});
}

Builder RecoilDust() {
  // Measured from the origin of the shooter, to whom the dust is attached.
  constexpr float kFeet = -0.4f;
  // The particles sit on the root, which is then what the crew member clears away with them.
  return Emitter("RecoilDust", {.sprites = {Picture("Puff")},
                                .burst = 6,
                                .duration = 0.6f,
                                .shape = EmitterShape::Box(0.5f, 0.f),
                                .lifetime = {0.3f, 0.5f},
                                .speed = {0.8f, 2.2f},
                                .spread = 180.f,
                                .size = {0.14f, 0.26f},
                                .color = Palette::Cream.WithAlpha(0.8f),
                                .drag = 5.f,
                                .sizeOverLife = Swell(),
                                .destroyWhenDone = true})
      .At(0.f, kFeet);
}

// Small and brief, since it also acknowledges taps and can come several times in one flight. The
// color tints the ring and some of the sparks; the burst stays white.
Builder BounceHit(Color color) {
  return Effect("BounceHit", 0.6f,
                {Shockwave(color, 0.9f, 0.22f), Sparks({color, kWhite}, 5, 6.f), Pop("Burst", kWhite, 0.55f, 0.14f)});
}

Builder TennisHit() {
  // The white burst is smaller than the felt-colored one and gives it a bright core.
  return Effect("TennisHit", 1.f,
                {Shockwave(kFelt, 1.2f), Bits("Star", {kFelt, kWhite}, 6, 5.f, 0.24f), Pop("Burst", kFelt, 0.9f),
                 Pop("Burst", kWhite, 0.55f, 0.15f)});
}

Builder AcidHit() {
  // The fizz emits about ten bubbles in 0.55 seconds, and the last can live another 0.8. That
  // makes 1.35, just within the 1.4 of the effect.
  return Effect("AcidHit", 1.4f,
                {Puffs(kSlime.WithAlpha(0.7f), 5, 2.5f, 0.55f), Bits("AcidBlob", kWhite, 9, 4.5f, 0.26f),
                 Pop("AcidBlob", kWhite, 0.8f, 0.25f),
                 Emitter("Fizz", {.sprites = {Picture("Bubble")},
                                  .rate = 18.f,
                                  .duration = 0.55f,
                                  .shape = EmitterShape::Disc(0.35f),
                                  .lifetime = {0.4f, 0.8f},
                                  .size = {0.12f, 0.26f},
                                  .color = kSlime,
                                  .gravity = -3.f,
                                  .sway = 0.08f})});
}

Builder FireHit() {
  // A spread of 360 sends the flames out all around, after which their negative gravity carries
  // them upward.
  return Effect("FireHit", 1.1f,
                {Puffs(kSoot, 4, 2.5f, 0.5f), Sparks({kSpark, kEmber}, 9, 8.f),
                 Flames(7, {1.f, 3.5f}, 90.f, 360.f, 0.5f), Pop("Explosion", kWhite, 1.f, 0.22f)});
}

Builder CannonHit() {
  // The ring is only for show: the cannonball's definition has no area damage.
  return Effect("CannonHit", 1.1f,
                {Puffs({kAsh, kWhite}, 8, 4.5f, 0.6f), Shockwave(kWhite, 1.9f),
                 Bits("Chip", {kSoot, Palette::Steel}, 7, 6.f, 0.2f), Sparks(kSpark, 8, 11.f),
                 Pop("Burst", Palette::Cream, 1.2f, 0.16f)});
}

Builder ConfettiHit() {
  // Shared by the flat pieces and the curls, so that both fall in the same colors.
  const Gradient party{kPink, Palette::Gold, Palette::Go, Palette::Blue};
  return Effect("ConfettiHit", 1.f,
                {Shockwave(kPink, 1.4f), Bits("Confetti", party, 14, 6.f, 0.24f),
                 Bits("ConfettiCurl", party, 5, 5.f, 0.3f), Pop("Star", kWhite, 0.8f)});
}

Builder GloveHit() {
  // Three bursts lie inside one another, red at 1.8, gold at 1.25 and white at 0.7, and read as
  // one comic flash.
  return Effect(
      "GloveHit", 1.f,
      {Shockwave(kWhite, 2.2f), Pop("Burst", Palette::Danger, 1.8f, 0.3f), Pop("Burst", Palette::Gold, 1.25f, 0.26f),
       Pop("Burst", kWhite, 0.7f), Bits("DizzyStar", kWhite, 6, 6.f, 0.4f)});
}

Builder HammerHit() {
  // Both rings cover 6 units a second, 2.4 in 0.4 and 1.5 in 0.25, so they spread together until
  // the white one ends.
  return Effect(
      "HammerHit", 1.1f,
      {Puffs(Palette::Cream, 6, 5.f, 0.55f), Shockwave(Palette::Steel, 2.4f, 0.4f), Shockwave(kWhite, 1.5f, 0.25f),
       Sparks({kSpark, kWhite}, 16, 13.f), Pop("Sparkle", kWhite, 2.f, 0.22f)});
}

Builder LureCall() {
  // The burst shows the first ring at once, and the rate adds another each 0.2 seconds. Emission
  // and life come to 0.7 + 0.7 = 1.4, which leaves some room within 1.6.
  return Effect("LureCall", 1.6f,
                {Emitter("Ripples", {.sprites = {Picture("Ring")},
                                     .burst = 1,
                                     .rate = 5.f,
                                     .duration = 0.7f,
                                     .lifetime = 0.7f,
                                     .size = 3.f,
                                     .color = Palette::Gold,
                                     .sizeOverLife = {0.1f, 0.7f, 1.f},
                                     .colorOverLife = FadeOut()}),
                 Bits("Drop", {Palette::Gold, kSpark}, 8, 4.f, 0.22f), Pop("Puff", kWhite, 0.9f, 0.3f)});
}

Builder RocketBlast(float radius) {
  // Sparks and stars do not follow the radius. If the rocket's radius changes, check them by eye.
  return Blast("RocketBlast", radius,
               {Sparks({kSpark, kWhite}, 18, 16.f), Bits("Star", {Palette::Danger, kSpark}, 9, 9.f, 0.3f)});
}

Builder GrenadeBlast(float radius) {
  // Greens for the chips, which pass for pieces of the grenade's shell.
  const Gradient casing{Color::Hex(0x2f7d32), Color::Hex(0x6cc04a)};
  return Blast("GrenadeBlast", radius, {Sparks(kWhite, 12, 18.f), Bits("Chip", casing, 16, 10.f, 0.24f)});
}

Builder DynamiteBlast(float radius) {
  // The flames shoot up in a fan of 70 degrees, unlike those of FireHit, which leave in a full
  // circle.
  return Blast("DynamiteBlast", radius,
               {Flames(10, {3.f, 11.f}, 90.f, 70.f, 0.9f), Sparks({kSpark, kEmber}, 22, 20.f),
                Bits("Confetti", Palette::Danger, 14, 10.f, 0.3f)});
}

Builder AcidSpray() {
  // Four blobs leave at once and about eleven more follow over a quarter of a second, so the spray
  // reads as a jet and not as a single puff.
  return Effect("AcidSpray", 1.f,
                {Emitter("Jet", {.sprites = {Picture("AcidBlob")},
                                 .burst = 4,
                                 .rate = 45.f,
                                 .duration = 0.25f,
                                 .lifetime = {0.35f, 0.5f},
                                 .speed = {3.5f, 6.f},
                                 .direction = -90.f,
                                 .spread = 28.f,
                                 .size = {0.16f, 0.32f},
                                 .angle = {0.f, 360.f},
                                 .gravity = 3.f,
                                 .drag = 3.f,
                                 .sizeOverLife = Swell()})});
}

Builder FireSpread() {
  // These are starting speeds and not distances; the drag in Flames soon slows the tongues.
  constexpr RandomRange kReach{1.5f, 6.f};
  // The inner -90 degrees undo the caller's turn by 90, so the flames run right and left in the
  // world. Spawned without that turn, they would run up and down.
  return Effect("FireSpread", 1.f,
                {Build("Upright").Angle(-90.f).Children(
                    {Flames(6, kReach, 0.f, 14.f, 0.6f), Flames(6, kReach, 180.f, 14.f, 0.6f)})});
}

// Used for the element balls, the balls-ball, glove, lure and multiball.
Builder SmallSplash() { return Splash("SmallSplash", 1.f); }

// Twice the size for the heavy shots: dynamite, grenade, rocket and hammer.
Builder BigSplash() { return Splash("BigSplash", 2.f); }

}  // namespace driftshot
