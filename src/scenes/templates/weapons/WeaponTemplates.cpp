/*
 * Builds the held weapons and the shields, and hands out the templates for them, for their shots
 * and for the effects around them. A template is a callable that builds its object when it is
 * called, so `Of` binds one build function to one `Element`, which supplies the sprites, types and
 * colours that differ between weapons. `WeaponAbilities` sets up the manager that holds the
 * shields, the healing and team effects and the trails. `AddWeaponTemplates` fills the general
 * list with weapons, projectiles and hit effects.
 */
#include "scenes/templates/weapons/WeaponTemplates.hpp"

#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/weapons/WeaponAbilityManager.hpp"
#include "data/design/TemplateList.hpp"
#include "effects/animators/PoseAnimators.hpp"
#include "effects/placement/Trackers.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/crew/CrewTemplates.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"
#include "scenes/templates/weapons/Elements.hpp"
#include "scenes/templates/weapons/Projectiles.hpp"
#include "scenes/templates/weapons/ShotDefinitions.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot {
namespace {

/// Over the torso, under the fist and the head.
constexpr int kWeaponOrder = 5;

// The trigger has this radius, and the shards start at 0.8 of it, 0.68 from the centre, so they
// lie inside the rim.
constexpr float kShieldRadius = 0.85f;
constexpr int kShardCount = 10;

/// Hangs from the swamp brew's barrel, and from no other skin's.
Builder Lantern() {
  // It starts hidden, so it appears only once something shows it. The rocking is on the child
  // sprite, apart from the root that carries `FaceWorldDirection`, so the two never act on one
  // object. Order 4 puts it behind the weapon's icon at 5.
  return Build("Lantern")
      .At(0.28f, 0.04f)
      .With<FaceWorldDirection>()
      .Hidden()
      .Child(Build("Sprite")
                 .With<SpriteRenderer>({.sprite = "SpriteBase/Weapons/Parts/Lantern",
                                        .sortingLayer = SortingLayers::Player,
                                        .order = kWeaponOrder - 1})
                 .With<Kit::IdleMotion>({.rock = 10.f, .period = 1.4f}));
}

/// Its origin is the grip, and its barrel lies along x.
Builder HeldWeapon(const Element& element) {
  const Builder icon = Build("Icon").With<SpriteRenderer>(
      {.sprite = element.plainSkin, .sortingLayer = SortingLayers::Player, .order = kWeaponOrder});
  const Builder muzzle = Build("ProjectilePoint").At(kMuzzle).Angle(90.f);
  // The callback captures the locals by reference, so it has to run before this function returns.
  // The weapon finds its icon and muzzle through these fields, not by their names.
  const Builder held = Build(element.weapon).Children({icon, muzzle}).With<Weapon>([&](Weapon& weapon) {
    weapon.WeaponIcon = icon.Get<SpriteRenderer>();
    weapon.projectilePoint = muzzle.Object();
    weapon.type = element.type;
  });
  return element.type == Weapon::WeaponType::Acid ? held.Child(Lantern()) : held;
}

// Ten shards lie on a circle, 36 degrees apart: shard 3 is at 108 degrees. Each is hidden by
// itself, so showing the container alone reveals none of them.
Builder Shards(const Element& element) {
  const Builder shards = Build("Shards");
  for (int i = 0; i < kShardCount; ++i) {
    // The result of `Child` can be dropped: a `Builder` is a handle to its object, so even a const
    // one gains the child.
    shards.Child(Build("Shard")
                     .At(DirectionAt(360.f * i / kShardCount) * (0.8f * kShieldRadius))
                     .With<SpriteRenderer>(
                         {.sprite = element.Picture("Shields", "Shard"), .sortingLayer = SortingLayers::FallingInWater})
                     .Hidden());
  }
  return shards;
}

// It holds no particles: a member that stops its effects destroys whatever object plays some.
Builder Shield(const Element& element) {
  // The bubble and the shards are siblings, so that the bubble can be switched off without taking
  // its pieces along.
  const Builder bubble =
      Build("Bubble")
          .With<AB_Scale>({.scaleB = Vec3(1.f), .Speed = 6.f, .PlayOnStart = true})
          .Child(Build("Sprite")
                     .With<SpriteRenderer>(
                         {.sprite = element.Picture("Shields"), .sortingLayer = SortingLayers::Projectile, .order = -2})
                     .With<Kit::IdleMotion>({.rock = 8.f, .pulse = 0.03f, .period = 1.6f}));
  const Builder shards = Shards(element);
  // Without a body of its own the trigger would count as the member's, who would drown when its rim touched the sea.
  const Builder shield = Build(std::string(element.name) + "Shield")
                             .Tag(Tags::Shield)
                             .Children({bubble, shards})
                             .With<Body>({.type = BodyType::Static})
                             .With<CircleCollider>({.radius = kShieldRadius, .isTrigger = true});
  // The controller is added last because it looks up the collider, which must be on the shield by
  // then.
  return shield.With<ShieldController>([&](ShieldController& controller) {
    controller._ShieldType = element.shield;
    controller.ShieldObj = bubble.Object();
    controller.ShieldCollider = shield.Get<Collider>();
    controller.ShieldPiecesContainer = shards.Object();
    controller.torquePower = 9.f;
    controller.minForce = 2.f;
    controller.maxForce = 5.f;
    // The handler is called long after this function has returned, so it copies the colour and the
    // object instead of referring to locals. The burst appears where the shield is at the moment
    // of the hit, not where it was built.
    controller.OnHitEvent.Add([color = element.color, object = shield.Object()] {
      SoundManager::Instance().PlayGivenSound("Sound/Battle/Shield");
      Fx::Effect("ShieldBurst", 0.6f, {Fx::Shockwave(color, 3.f), Fx::Sparks({color, kWhite}, 14, 10.f)})
          .Spawn({.position = object->Position2D()});
    });
  });
}

/// A template of one element's.
Template Of(Builder (*build)(const Element&), const Element& element) {
  // The lambda keeps its own copy of the element, so the template does not depend on how long the
  // caller's lives.
  return [build, element] { return build(element); };
}

// The last two stops share a colour: the trail blends from head to tail while it thins from 0.9 to
// 0.55, and from there only its opacity falls.
Gradient TrailColors(Color head, Color tail) {
  return {head.WithAlpha(0.9f), tail.WithAlpha(0.55f), tail.WithAlpha(0.f)};
}

Template TrailOf(const Gradient& colors) {
  return [colors] { return ShotTrail(colors); };
}

}  // namespace

Builder WeaponAbilities() {
  return Build("WeaponAbilityManager").With<WeaponAbilityManager>([](WeaponAbilityManager& abilities) {
    abilities.TeamAttack = TeamAttackAura;
    abilities.DefaultShootEffect = RecoilDust;
    abilities.Heal = HealEffect;
    abilities.Shield_Tennis = Of(Shield, kTennis);
    abilities.Shield_Acid = Of(Shield, kAcid);
    abilities.Shield_Fire = Of(Shield, kFire);
    abilities.Shield_Canon = Of(Shield, kCannon);

    // Both the manager's colour table and the four trail templates below come from this one set,
    // so a colour changed here changes in both. The two `WA_Trail` entries go into the table only.
    const WeaponAbilityManager::WeaponTrails trails{
        .Weap_Acid = TrailColors(kAcid.color, Color::Hex(0x2fae3a)),
        .Weap_Tennis = TrailColors(kTennis.color, kWhite),
        .Weap_Fire = TrailColors(Fx::kSpark, Palette::Danger),
        .Weap_Cannon = TrailColors(kCannon.color, Fx::kSoot),
        .WA_Trail_X2raft = TrailColors(Palette::Gold, Palette::Wood),
        .WA_Trail_X2enemy = TrailColors(Palette::Danger, Palette::Purple),
    };
    abilities._WeaponTrails = trails;
    abilities.BallTrail = TrailOf(trails.Weap_Tennis);
    abilities.AcidTrail = TrailOf(trails.Weap_Acid);
    abilities.FireTrail = TrailOf(trails.Weap_Fire);
    abilities.CanonTrail = TrailOf(trails.Weap_Cannon);
    abilities.Default_Trail = TrailOf(FadeOut());
  });
}

void AddWeaponTemplates(TemplateList& templates) {
  // Each pass adds one entry to each of three lists, so lists that start out empty stay in step:
  // the same index means the same element, in the order of `kElements`. A second call would append
  // them all again.
  for (const Element& element : kElements) {
    templates.CrewWeapons.push_back(Of(HeldWeapon, element));
    templates.ProjectileBallsPrefabs.push_back(Of(WeaponBall, element));
    templates.ProjectileLazerPrefabs.push_back(Of(LaserShot, element));
  }
  templates.ProjectilePrefabs = Boosters();

  templates.WeaponShotEffect = MuzzleFlash;
  templates.WaterSpashBig = BigSplash;
  templates.WaterSpashSmall = SmallSplash;
  templates.GloveHitEffect = GloveHit;
  // Taken from the rocket's own shot definition, so that a new effect there needs no change here.
  templates.RocketHitEffect = Shots::Rocket().BoosterTemplates.DestroyEffect;
  templates.SledgeHammerHitEffect = HammerHit;
  templates.WeaponHitBall = TennisHit;
  templates.WeaponHitAcidball = AcidHit;
  templates.WeaponHitFireball = FireHit;
  templates.WeaponHitCannonball = CannonHit;
  templates.AcidSkillEffect = AcidSpray;
  templates.FireSkillEffect = FireSpread;
}

}  // namespace driftshot
