/*
 * Holds the numbers behind each shot and returns them as a fresh BoosterObject per call, without
 * shared state. Ball picks one of four element definitions, and Laser derives its raft multipliers
 * from that pick. Boosters set BoosterTypes where balls and lasers set Type. Effects are stored as
 * functions to be called at the hit, not as built objects. The tap, timer and ricochet entries
 * have counterparts in Projectiles.cpp, where OnTap, Fused and the collider radii must agree with
 * them.
 */
#include "scenes/templates/weapons/ShotDefinitions.hpp"

#include "core/Layers.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot::Shots {
namespace {

using Kind = BoosterObject::BoosterType;
using Type = Weapon::WeaponType;

// A hit member is in the air for most of a second, so a push of 100 carries it nearly one cell.
constexpr float kLightPush = 45.f;
constexpr float kFirmPush = 80.f;
// By the same measure this throws a member about one cell.
constexpr float kHeavyPush = 120.f;
// Wider than the largest damage radius below, which is 1.8.
constexpr float kScareRange = 2.f;
/// No clip has this index.
constexpr int kSilent = -1;

// Each of these radii feeds both the area damage and the blast picture, so the two cannot drift
// apart.
constexpr float kRocketRadius = 1.2f;
constexpr float kGrenadeRadius = 1.35f;
constexpr float kDynamiteRadius = 1.8f;

/// Bounces on with that share of its damage. The probe reaches just past a shot of that radius.
BoosterObject::RicochetEffect Bouncing(float damageKept, float radius) {
  // The radius must be that of the collider in Projectiles.cpp, or the probe would end inside the
  // shot or reach too far. A tennis ball passes 0.4 and 0.13: its probe reaches 0.2, and of 30
  // damage 12 are left after the bounce.
  return {true, damageKept, {Layers::Raft, Layers::Character}, radius + 0.07f};
}

Template Knock(Color color) {
  // The color is captured by value because the template is called after Knock has returned.
  return [color] { return BounceHit(color); };
}

BoosterObject TennisBall() {
  // The only element ball that is not destroyed on impact, since it has to survive to bounce. Its
  // 30 damage comes to 27 on wood and 24 on metal.
  return {.Type = Type::Ball,
          .AudioIndex = 0,
          .AutoFall = true,
          .PushForce = kLightPush,
          .ProjectileDamage = 30.f,
          .Mul_Plastic = 1.f,
          .Mul_Wood = 0.9f,
          .Mul_Metal = 0.8f,
          ._pe = {.spin = {true, -5.f}, .ricochet = Bouncing(0.4f, 0.13f)},
          .BoosterTemplates = {.WaterSplashTemplate = SmallSplash, .RicochetHitEffect = TennisHit}};
}

/// Weak at first, but it eats through to what is behind, bites again a round later, and loves metal.
BoosterObject AcidBall() {
  // On metal 25 becomes 37.5, on wood and plastic 22.5. The 14 of timed damage come on top.
  return {.Type = Type::Acid,
          .AudioIndex = 2,
          .DestroyOnImpact = true,
          .PushForce = kLightPush,
          .TimedDmg = 14.f,
          .TimedDmgRound = 1,
          .AcidDmg = true,
          .ProjectileDamage = 25.f,
          .Mul_Plastic = 0.9f,
          .Mul_Wood = 0.9f,
          .Mul_Metal = 1.5f,
          ._pe = {.spin = {true, -2.f}},
          .BoosterTemplates = {.WaterSplashTemplate = SmallSplash, .DestroyEffect = AcidHit}};
}

BoosterObject FireBall() {
  // Strong on wood with 45, weak on metal with 21. It has a trajectory entry where other shots
  // have a spin; no definition here sets both.
  return {.Type = Type::Fire,
          .AudioIndex = 1,
          .DestroyOnImpact = true,
          .PushForce = kLightPush,
          .FireDmgFrontBackPosition = true,
          .ProjectileDamage = 30.f,
          .Mul_Plastic = 1.1f,
          .Mul_Wood = 1.5f,
          .Mul_Metal = 0.7f,
          ._pe = {.trajectory = {true, 0.f}},
          .BoosterTemplates = {.WaterSplashTemplate = SmallSplash, .DestroyEffect = FireHit}};
}

BoosterObject CannonBall() {
  // Deals 56 to plastic, 44 to wood and 40 to metal. It is the one element ball that shakes the
  // camera and pushes firmly.
  return {.Type = Type::Canon,
          .AudioIndex = 3,
          .DestroyOnImpact = true,
          .PushForce = kFirmPush,
          .ProjectileDamage = 40.f,
          .Mul_Plastic = 1.4f,
          .Mul_Wood = 1.1f,
          .Mul_Metal = 1.f,
          ._pe = {.camShake = {true}},
          .BoosterTemplates = {.WaterSplashTemplate = SmallSplash, .DestroyEffect = CannonHit}};
}

}  // namespace

BoosterObject Ball(Type element) {
  switch (element) {
    case Type::Acid: return AcidBall();
    case Type::Fire: return FireBall();
    case Type::Canon: return CannonBall();
    // Also catches any type without a case, so an unknown element gets the tennis ball's balance.
    default: return TennisBall();
  }
}

// A beam goes through everything in its way, so it is gentler with each thing than the same element's ball.
BoosterObject Laser(Type element) {
  // Scales only the three material multipliers. The beam's base damage of 28 is the same for all
  // elements.
  constexpr float kRaftShare = 0.7f;
  const BoosterObject ball = Ball(element);
  // Acid on metal: 1.5 * 0.7 = 1.05, so the beam deals 29.4 where the ball deals 37.5.
  // DestroyOnImpact and the effect templates are left at their defaults.
  return {.Type = element,
          .AudioIndex = kSilent,
          .PushForce = kLightPush,
          .ProjectileDamage = 28.f,
          .Mul_Plastic = ball.Mul_Plastic * kRaftShare,
          .Mul_Wood = ball.Mul_Wood * kRaftShare,
          .Mul_Metal = ball.Mul_Metal * kRaftShare};
}

// It only bounces once it has split.
BoosterObject BallsBall() {
  BoosterObject::RicochetEffect onceSplit = Bouncing(0.4f, 0.13f);
  // Share and probe are filled in already, so that splitting only has to switch the bounce on.
  onceSplit.Active = false;
  // The templates go by position: water splash, ricochet, destruction, then sprites. The first
  // sprite is the one that the look in Projectiles.cpp starts with.
  return {.BoosterTypes = Kind::BS_Balls,
          .DestroyOnImpact = true,
          .AutoFall = true,
          .PushForce = kLightPush,
          .ProjectileDamage = 36.f,
          ._pe = {.spin = {true, -5.f}, .ricochet = onceSplit, .tap = {true}},
          .BoosterTemplates = {
              SmallSplash,
              Knock(Palette::Gold),
              ConfettiHit,
              {"SpriteBase/Items/ballsball_0", "SpriteBase/Items/ballsball_1", "SpriteBase/Items/ballsball_2"}}};
}

// What a fused shot lands on takes its damage twice: from the landing and from the blast.
BoosterObject Dynamite() {
  // Landing and blast together take 84 of a member's 120 health. After a bounce only a tenth is
  // left, 4.2, so a stick that tumbles on hardly hurts. The probe's 0.2 is the collider radius of
  // the dynamite's Shell.
  return {.BoosterTypes = Kind::BS_Dynamite,
          .AudioIndex = 2,
          .ScareEffect = true,
          .ScareEffectRange = kScareRange,
          .PushForce = kHeavyPush,
          .ProjectileDamage = 42.f,
          .Mul_Plastic = 1.1f,
          .Mul_Wood = 1.2f,
          .Mul_Metal = 1.f,
          ._pe = {.spin = {true, -8.f},
                  .ricochet = Bouncing(0.1f, 0.2f),
                  .aoe = {true, kDynamiteRadius},
                  .timer = {true, 2.f},
                  .camShake = {true}},
          .BoosterTemplates = {BigSplash, Knock(Palette::Danger), [] { return DynamiteBlast(kDynamiteRadius); }}};
}

BoosterObject Glove() {
  // The tap entry belongs with the OnTap binding in Projectiles.cpp, as it does for the balls-ball
  // and the rocket. There is no area damage, so the 55 go to what the glove touches.
  return {.BoosterTypes = Kind::BS_Glove,
          .DestroyOnImpact = true,
          .ScareEffect = true,
          .ScareEffectRange = kScareRange,
          .PushForce = kHeavyPush,
          .ProjectileDamage = 55.f,
          ._pe = {.trajectory = {true, 0.f}, .tap = {true}, .camShake = {true}},
          .BoosterTemplates = {.WaterSplashTemplate = SmallSplash, .DestroyEffect = GloveHit}};
}

BoosterObject Grenade() {
  // Burns a second longer than dynamite and keeps twice the share on a bounce: 0.2 of 40 is 8. The
  // probe matches a collider radius of 0.18.
  return {.BoosterTypes = Kind::BS_Grenade,
          .AudioIndex = 1,
          .ScareEffect = true,
          .ScareEffectRange = kScareRange,
          .PushForce = kFirmPush,
          .ProjectileDamage = 40.f,
          ._pe = {.spin = {true, -8.f},
                  .ricochet = Bouncing(0.2f, 0.18f),
                  .aoe = {true, kGrenadeRadius},
                  .timer = {true, 3.f},
                  .camShake = {true}},
          .BoosterTemplates = {BigSplash, Knock(Palette::Go), [] { return GrenadeBlast(kGrenadeRadius); }}};
}

// The shark does the damage. An area effect would report the shot's end on top of the shark's.
BoosterObject Lure() {
  // Sets no push and only 5 damage. LureCall stands in the destruction slot, so the ripples appear
  // when the shot ends.
  return {.BoosterTypes = Kind::BS_Lure,
          .TriggerSharkAttack = true,
          .ScareEffect = true,
          .ScareEffectRange = kScareRange,
          .ProjectileDamage = 5.f,
          ._pe = {.timer = {true, 2.f}},
          .BoosterTemplates = {SmallSplash, Knock(Palette::Gold), LureCall}};
}

BoosterObject Multiball() {
  // Not destroyed on impact, so it can bounce on with 10.4 of its 26 damage.
  return {.BoosterTypes = Kind::BS_Multiballs,
          .AutoFall = true,
          .PushForce = kLightPush,
          .ProjectileDamage = 26.f,
          ._pe = {.spin = {true, -5.f}, .ricochet = Bouncing(0.4f, 0.13f)},
          .BoosterTemplates = {.WaterSplashTemplate = SmallSplash, .RicochetHitEffect = Knock(Palette::Purple)}};
}

BoosterObject Rocket() {
  // Has an area but no timer: it goes off on impact or when tapped.
  return {.BoosterTypes = Kind::BS_Rocket,
          .AudioIndex = 0,
          .DestroyOnImpact = true,
          .ScareEffect = true,
          .ScareEffectRange = kScareRange,
          .PushForce = kFirmPush,
          .ProjectileDamage = 50.f,
          ._pe = {.trajectory = {true, 0.f}, .aoe = {true, kRocketRadius}, .tap = {true}, .camShake = {true}},
          .BoosterTemplates = {.WaterSplashTemplate = BigSplash,
                               .DestroyEffect = [] { return RocketBlast(kRocketRadius); }}};
}

BoosterObject Hammer() {
  // The same 1.5 for each material makes 67.5 damage to any raft part. It spins twice as fast as
  // dynamite or a grenade.
  return {.BoosterTypes = Kind::BS_Hammer,
          .DestroyOnImpact = true,
          .ScareEffect = true,
          .ScareEffectRange = kScareRange,
          .PushForce = kHeavyPush,
          .ProjectileDamage = 45.f,
          .Mul_Plastic = 1.5f,
          .Mul_Wood = 1.5f,
          .Mul_Metal = 1.5f,
          ._pe = {.spin = {true, -16.f}, .camShake = {true}},
          .BoosterTemplates = {.WaterSplashTemplate = BigSplash, .DestroyEffect = HammerHit}};
}

}  // namespace driftshot::Shots
