/*
 * Assembles the objects that fly between the rafts: the ball of each weapon element and the eight
 * boosters. Shot makes the common skeleton of look, wake, physics body and Projectile, and takes
 * the balance from the Shots definitions. Fused and OnTap then hook listeners into that
 * Projectile's EventsList, so they need a builder that Shot has already finished. Fused also finds
 * the look by its place as first child, which makes the order of children in Shot part of the
 * contract.
 */
#include "scenes/templates/weapons/Projectiles.hpp"

#include "battle/Sides.hpp"
#include "core/Layers.hpp"
#include "crew/weapons/Projectile.hpp"
#include "crew/weapons/ProjectileColors.hpp"
#include "effects/animators/Scalers.hpp"
#include "effects/placement/Trackers.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/text/WorldText.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"
#include "scenes/templates/weapons/Elements.hpp"
#include "scenes/templates/weapons/ShotDefinitions.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot {
namespace {

// The ricochet probes in ShotDefinitions.cpp repeat this radius as the literal 0.13, so the two
// have to change together.
constexpr float kBallRadius = 0.13f;
/// Balls are drawn larger than they are, so that the eye can follow them.
constexpr float kBallMagnification = 1.35f;
// Look sets no order of its own, so this keeps trails, particles and halos behind the shot in the
// sorting layer they share.
constexpr int kWakeOrder = -1;

/// How a shot meets what it hits.
struct Shell {
  // The defaults describe a plain ball. WeaponBall and BallsBall pass an empty Shell and get
  // exactly these values.
  float radius = kBallRadius;
  float restitution = 0.4f;
  float friction = kDefaultFriction;
  float angularDrag = 0.05f;
};

Builder Look(const std::string& item, bool flipX = false, bool flipY = false) {
  return Build("Sprite").With<SpriteRenderer>({.sprite = "SpriteBase/Items/" + item,
                                               .sortingLayer = SortingLayers::Projectile,
                                               .flipX = flipX,
                                               .flipY = flipY});
}

/// Particles that a shot leaves along its path, so many to a world unit.
Builder Shed(std::string_view picture, Gradient color, float density, float size, float gravity) {
  // Emission follows distance and not time, so a shot at rest sheds nothing. A positive gravity
  // makes the particles drop and a negative one lets them rise. The smallest particle has 0.6 of
  // the given size: 0.3 yields 0.18 to 0.3.
  return Fx::Emitter("Shed", {.sprites = {Fx::Picture(picture)},
                              .sortingLayer = SortingLayers::Projectile,
                              .order = kWakeOrder,
                              .rateOverDistance = density,
                              .loop = true,
                              .shape = EmitterShape::Disc(0.07f),
                              .lifetime = {0.3f, 0.6f},
                              .speed = {0.f, 0.6f},
                              .size = {0.6f * size, size},
                              .spin = {-90.f, 90.f},
                              .color = std::move(color),
                              .gravity = gravity,
                              .sizeOverLife = Fx::Swell()});
}

Builder PlainTrail(Color color, float width = 0.24f) { return ShotTrail(FadeOut(0.f, color.WithAlpha(0.8f)), width); }

/// A pale glow behind a shot, which a night sky would otherwise swallow.
Builder Halo(float size) {
  return Build("Halo").With<SpriteRenderer>({.sprite = Fx::Picture("Glow"),
                                             .color = Palette::Cream,
                                             .sortingLayer = SortingLayers::Projectile,
                                             .order = kWakeOrder,
                                             .size = Vec2(size)});
}

/// A flying shot. Its look is its first child.
Builder Shot(std::string name, BoosterObject definition, const Shell& shell, const Builder& look,
             std::initializer_list<Builder> wakeParts) {
  // Kept in a local because it is used twice: as a child of the shot and as the object that
  // Projectile::Wake refers to.
  const Builder wake = Build("Wake").Children(wakeParts);
  return Build(std::move(name))
      .Layer(Layers::Projectile)
      .Children({look, wake})
      .With<Body>({.angularDrag = shell.angularDrag, .continuous = true})
      .With<CircleCollider>({.radius = shell.radius, .friction = shell.friction, .restitution = shell.restitution})
      .With<Projectile>([&](Projectile& projectile) {
        // Read the type before the next line moves the definition away.
        projectile.Type = definition.Type;
        // Each built shot gets a BoosterObject of its own, so a change to one shot's definition
        // does not reach another shot.
        projectile.BoosterScriptable = std::make_shared<BoosterObject>(std::move(definition));
        projectile.Wake = wake.Object();
      });
}

/// Holds a hidden sign above a shot, however the shot spins.
Builder Sign(std::string name, const Builder& face) {
  // The offset sits on the face and the fixed direction on its parent. Were both on one object,
  // the face would still circle around the spinning shot. The parent starts hidden, so something
  // has to activate it, as Fused does for its countdown.
  return Build(std::move(name)).With<FaceWorldDirection>().Child(face.At(0.f, 0.7f)).Hidden();
}

// The marker names both the scene object and its sprite file.
Builder Badge(const std::string& marker) {
  return Sign(marker, Build("Badge").With<SpriteRenderer>(
                          {.sprite = "SpriteBase/Markers/" + marker, .sortingLayer = SortingLayers::Effects}));
}

/// Once the fuse is lit the shot throbs under a countdown, and slows down so as not to skitter off the raft. The
/// seconds stand on a clock's dial, so that they do not read as part of a damage number that floats past.
Builder Fused(const Builder& shot) {
  constexpr float kLitDrag = 2.f;
  constexpr float kDialSide = 1.05f;
  // Shot puts the look first. If the wake came first there, the wake would throb instead.
  const Ref<SceneObject> look = shot.Object()->Child(0);
  const Builder countdown =
      Sign("Countdown",
           Build("Dial")
               .With<SpriteRenderer>(
                   {.sprite = "Kit/Clock/Dial", .sortingLayer = SortingLayers::Effects, .size = Vec2(kDialSide)})
               .Child(Build("Seconds").With<WorldText>(
                   {.style = {.size = 0.65f, .outline = 0.16f, .outlineColor = Palette::Outline},
                    .sortingLayer = SortingLayers::Effects,
                    .order = 1})));
  // The listener runs long after this function has returned, so it captures its references by
  // value.
  shot.Get<Projectile>()->EventsList.OnStartTimer.Add([look, sign = countdown.Object(), body = shot.Get<Body>()] {
    body->SetDrag(kLitDrag);
    sign->SetActive(true);
    // Added only now, so that the shot keeps still until the fuse is lit.
    look->Add<Kit::IdleMotion>(Kit::IdleMotion::Settings{.pulse = 0.14f, .period = 0.3f});
  });
  // Appended behind the look and the wake, which leaves the look at index 0.
  return shot.Child(countdown);
}

/// Binds the player's tap, which a ring around the shot acknowledges.
Builder OnTap(const Builder& shot, void (Projectile::*action)()) {
  Event<>& tap = shot.Get<Projectile>()->EventsList.OnTapEvent;
  tap.Add([projectile = shot.Get<Projectile>()] {
    // Only the ring depends on the side. The action below is bound without that check, so a tap
    // event on an opponent's shot runs it too. The ring is spawned at a position and not as a
    // child, so it stays behind when the shot moves on.
    if (projectile->GetTeamIndex() == kPlayerSide)
      BounceHit(kWhite).Spawn({.position = projectile->Object().Position2D()});
  });
  tap.Add(shot.Get<Projectile>(), action);
  return shot;
}

// Acid drips down with gravity 5, while flames and smoke rise with -3 and -1.
Builder BallWake(const Element& element) {
  switch (element.type) {
    case Weapon::WeaponType::Acid: return Shed("AcidBlob", kWhite, 2.5f, 0.17f, 5.f);
    case Weapon::WeaponType::Fire: return Shed("Flame", kWhite, 5.f, 0.32f, -3.f);
    case Weapon::WeaponType::Canon: return Shed("Puff", {Fx::kAsh, kWhite}, 3.f, 0.3f, -1.f);
    // Covers the tennis ball and any type without a case. This is the only wake here that takes
    // the element's own color.
    default: return Shed("Sparkle", {kWhite, element.color}, 1.2f, 0.2f, 0.f);
  }
}

Builder BallsBall() {
  // The empty Shell gives a collider of kBallRadius, the same value from which ColliderScale
  // starts below, so the collider does not jump when it begins to grow to 0.2.
  const Builder ball =
      Shot("BallsBall", Shots::BallsBall(), {}, Look("ballsball_0").Scale(1.55f),
           {PlainTrail(kWhite), Shed("Confetti", {Palette::Danger, Palette::Gold, Palette::Blue}, 2.5f, 0.18f, 2.f)});
  // It leaves the muzzle as small as any ball, and then fills out its picture.
  return OnTap(ball, &Projectile::Tap_MultiplyProjectile)
      .With<ColliderScale>(
          {.colCircle = ball.Get<CircleCollider>(), .scaleSpeed = 1.f, .startX = kBallRadius, .endX = 0.2f});
}

Builder Dynamite() {
  // Unlike Shed this emits by time, so the fuse keeps sparkling when the stick lies still. At 35 a
  // second and 0.3 seconds on average, about ten sparks are alive at once.
  const Builder fuse = Fx::Emitter("Fuse", {.sprites = {Fx::Picture("Sparkle")},
                                            .rate = 35.f,
                                            .loop = true,
                                            .lifetime = {0.2f, 0.4f},
                                            .speed = {0.5f, 2.f},
                                            .size = {0.12f, 0.26f},
                                            .color = {Fx::kSpark, Fx::kEmber},
                                            .sizeOverLife = {1.f, 0.f}});
  // Little bounce and much friction let the stick come to rest instead of rolling away. The fuse
  // is part of the wake and sits at the tip of the picture, so it turns with the shot.
  return Fused(Shot("Dynamite", Shots::Dynamite(),
                    {.radius = 0.2f, .restitution = 0.1f, .friction = 4.f, .angularDrag = 2.f},
                    Look("dynamite").Scale(1.3f), {Shed("Puff", Fx::kAsh, 2.f, 0.22f, -1.f), fuse.At(0.16f, 0.28f)}));
}

// The opponent's launch takes the flip away, which turns the glove the right way up for flying left.
Builder Glove() {
  // The flip and the negative vertical scale cancel out for the player. Without the flip only the
  // mirroring by -1.5 is left, and a half turn to the left sets that upright again. Changing just
  // one of the two would turn the glove over for both sides.
  return OnTap(Shot("Glove", Shots::Glove(), {.radius = 0.18f}, Look("glove", false, true).Scale(1.5f, -1.5f),
                    {PlainTrail(Palette::Danger, 0.36f), Shed("Star", Palette::Gold, 1.f, 0.22f, 0.f)}),
               &Projectile::Tap_MoveStraightDown);
}

Builder Grenade() {
  // The halo is added after Fused and so does not disturb the lookup of the look.
  return Fused(Shot("Grenade", Shots::Grenade(),
                    {.radius = 0.18f, .restitution = 0.25f, .friction = 1.5f, .angularDrag = 1.f},
                    Look("grenade").Scale(1.25f), {PlainTrail(Palette::Cream, 0.2f)})
                   .Child(Halo(1.3f)));
}

Builder Lure() {
  // The high angular drag stops nearly all spin at once.
  return Fused(Shot("Lure", Shots::Lure(), {.radius = 0.2f, .restitution = 0.1f, .friction = 4.f, .angularDrag = 30.f},
                    Look("lure").Scale(1.35f), {Shed("Bubble", kWhite, 2.5f, 0.26f, -1.5f)}));
}

Builder Multiball() {
  // Keeps the plain ball's radius, which its ricochet probe counts on, but bounces higher than the
  // default of 0.4.
  return Shot("Multiball", Shots::Multiball(), {.restitution = 0.55f}, Look("multiball_0").Scale(kBallMagnification),
              {PlainTrail(Palette::Purple)});
}

Builder Rocket() {
  // The jet hangs on the look and inherits its scale of 1.7, so it ends up 0.34 behind the center
  // at 0.85 of its picture's size. The smoke belongs to the unscaled wake and starts further back,
  // at 0.5.
  const Builder jet =
      Build("Jet")
          .At(-0.2f, 0.f)
          .Angle(180.f)
          .Scale(0.5f)
          .With<SpriteRenderer>(
              {.sprite = Fx::Picture("MuzzleFlash"), .sortingLayer = SortingLayers::Projectile, .order = kWakeOrder})
          .With<Kit::IdleMotion>({.pulse = 0.25f, .period = 0.11f});
  return OnTap(Shot("Rocket", Shots::Rocket(), {.radius = 0.15f}, Look("rocket").Scale(1.7f).Child(jet),
                    {Shed("Puff", {kWhite, Fx::kAsh}, 6.f, 0.42f, -1.f).At(-0.5f, 0.f)}),
               &Projectile::Tap_Explode);
}

// As with the glove, losing the flip mirrors it for the opponent.
Builder Hammer() {
  return Shot("Hammer", Shots::Hammer(), {.radius = 0.2f}, Look("hammer", true).Scale(-1.7f, 1.7f),
              {PlainTrail(Palette::Steel, 0.4f)})
      .Child(Halo(1.5f));
}

}  // namespace

Builder ShotTrail(const Gradient& colors, float width) {
  // The ribbon tapers to nothing. It spans 0.28 seconds of flight, so at 10 units a second it is
  // 2.8 units long.
  return Build("Trail").With<TrailRenderer>({.seconds = 0.28f,
                                             .style = {.width = {width, 0.f}, .color = colors},
                                             .sortingLayer = SortingLayers::Projectile,
                                             .order = kWakeOrder});
}

Builder WeaponBall(const Element& element) {
  const std::string name = element.name;
  const Builder trail = PlainTrail(element.color);
  const Builder raftBadge = Badge("DoubleRaftDamage");
  const Builder crewBadge = Badge("DoubleDamage");
  // An element named "Fire" would make an object "FireBall" with the sprite "Fire Ball". Note the
  // space: renaming an element means renaming its picture.
  return Shot(name + "Ball", Shots::Ball(element.type), {}, Look(name + " Ball").Scale(kBallMagnification),
              {trail, BallWake(element)})
      .Children({Halo(1.1f), raftBadge, crewBadge})
      .With<ProjectileColors>([&](ProjectileColors& colors) {
        // These refer to the very parts attached above, which is why the trail and the badges are
        // locals. Both badges start hidden and hang at the same spot, 0.7 above the ball.
        colors.Trail = trail.Get<TrailRenderer>();
        colors.DmgRaftx2 = raftBadge.Object();
        colors.DmgCrewx2 = crewBadge.Object();
      });
}

// The entries are functions, so nothing is built until one is called. Inserting or reordering
// shifts the positions by which the opponent draws.
std::vector<Template> Boosters() { return {BallsBall, Dynamite, Glove, Grenade, Lure, Multiball, Rocket, Hammer}; }

}  // namespace driftshot
