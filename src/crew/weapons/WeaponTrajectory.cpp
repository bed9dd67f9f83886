#include "crew/weapons/WeaponTrajectory.hpp"

#include <span>

#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "crew/aiming/AimRules.hpp"
#include "engine/physics/Physics.hpp"

namespace driftshot {
namespace {

using Curve2D = std::span<const Vec2>;

constexpr float kSecondsBetweenSamples = 0.1f;
constexpr int kTestsPerSegment = 20;
constexpr int kSamplesNearShooter = 6;

/// What a curve is tested against, and how near counts as touching.
struct Probe {
  float radius;
  LayerMask layers;
};

constexpr LayerMask kRaftsAndCrew{Layers::Raft, Layers::Character};
constexpr LayerMask kAllTargets{Layers::Raft, Layers::Character, Layers::ExplosiveBarrel};
constexpr float kBallReach = 0.16f;
constexpr float kSeagullReach = 0.5f;
constexpr float kSharkReach = 0.14f;
constexpr float kMarkerReach = 0.05f;

/// The band is narrow for short shots, and widens from a power of 15 on.
float BandAt(float power) { return Lerp(1.7f, 0.3f, InverseLerp(28.f, 15.f, power)); }

/// Visits the test points that touch something, from the curve's start on, segment by segment and each segment
/// backwards, while `visit` says so.
void ForEachTouch(Curve2D curve, Probe probe, auto visit) {
  // Each segment tests its end and not its start, so the start of the curve, where a shot leaves the muzzle, comes
  // first.
  if (curve.empty()) return;
  if (Physics::Overlap(Shape::Circle(curve.front(), probe.radius), probe.layers) && !visit(curve.front())) return;
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    // Nearly every segment is in open air, which one query shows as well as twenty.
    if (!Physics::Overlap(Shape::Capsule(curve[i], curve[i + 1], probe.radius), probe.layers)) continue;
    for (int step = 0; step < kTestsPerSegment; ++step) {
      const Vec2 point = Lerp(curve[i + 1], curve[i], static_cast<float>(step) / kTestsPerSegment);
      if (Physics::Overlap(Shape::Circle(point, probe.radius), probe.layers) && !visit(point)) return;
    }
  }
}

bool Touches(Curve2D curve, Probe probe) {
  bool touches = false;
  ForEachTouch(curve, probe, [&](Vec2) { return !(touches = true); });
  return touches;
}

/// Leaves out the first segment, which is still among the shooter's own things.
Curve2D Flight(Curve2D curve) { return curve.subspan(1); }

}  // namespace

void WeaponTrajectory::OnCreate() {
  for (auto* curve : {&Points, &PointsLeft, &PointsRight}) curve->resize(NumOfPoints);
}

Vec2 WeaponTrajectory::PointPosition(float t, float Power, Vec2 ShootPoint, Vec2 Direction, Vec2 WindForce) {
  return driftshot::PointPosition(t, Power, ShootPoint, Direction, WindForce);
}

void WeaponTrajectory::UpdateTrajectory(Ref<SceneObject> ShootPoint, float Power, Vec2 WindForce) {
  const Vec2 muzzle = ShootPoint->Position2D();
  const Vec2 direction = -ShootPoint->Up();
  Object().SetAngle(AngleOf(direction));
  powerToAdd = BandAt(Power);

  for (int i = 0; i < NumOfPoints; ++i) {
    const float t = i * kSecondsBetweenSamples;
    Points[i] = PointPosition(t, Power, muzzle, direction, WindForce);
    PointsLeft[i] = PointPosition(t, Power - powerToAdd, muzzle, direction, WindForce);
    PointsRight[i] = PointPosition(t, Power + powerToAdd, muzzle, direction, WindForce);
  }
}

float WeaponTrajectory::OwnHitReach() const {
  // A wider shot is as much wider in reach.
  return kBallReach + std::max(ShotRadius - kBallRadius, 0.f);
}

bool WeaponTrajectory::HitOwnState() const {
  return Touches(Curve2D(Points).first(kSamplesNearShooter), {OwnHitReach(), kRaftsAndCrew});
}

std::vector<Ref<Collider>> WeaponTrajectory::InTheWay() const {
  std::vector<Ref<Collider>> met;
  const Curve2D near = Curve2D(Points).first(kSamplesNearShooter);
  for (std::size_t i = 0; i + 1 < near.size(); ++i) {
    for (int step = 0; step < kTestsPerSegment; ++step) {
      const Vec2 point = Lerp(near[i], near[i + 1], static_cast<float>(step) / kTestsPerSegment);
      for (const Ref<Collider> collider : Physics::OverlapAll(Shape::Circle(point, OwnHitReach()), kRaftsAndCrew)) {
        if (std::ranges::find(met, collider) == met.end()) met.push_back(collider);
      }
    }
  }
  return met;
}

bool WeaponTrajectory::MissShot() const {
  return Touches(Flight(Points), {kSeagullReach, {Layers::SeagullMissBoundary}}) &&
         !Touches(Flight(Points), {kSeagullReach, kAllTargets});
}

bool WeaponTrajectory::SharkMissShot() {
  bool meetsSharks = false;
  ForEachTouch(Flight(Points), {kSharkReach, {Layers::SharkMissBoundary}}, [&](Vec2 point) {
    SharkMissPoint = point;
    return meetsSharks = true;
  });
  return meetsSharks && !Touches(Flight(Points), {kSharkReach, kRaftsAndCrew});
}

bool WeaponTrajectory::TargetAI() const { return Touches(Flight(Points), {kMarkerReach, {Layers::TargetAI}}); }

float WeaponTrajectory::MissedHitPrevent() const {
  constexpr Probe kHit{kBallReach, kAllTargets};
  if (Touches(Flight(Points), kHit)) return 0.f;
  if (Touches(Flight(PointsLeft), kHit)) return -powerToAdd;
  if (Touches(Flight(PointsRight), kHit)) return powerToAdd;
  GameManager::Log("MissedHitPrevent -  Nothing Hit");
  return 0.f;
}

}  // namespace driftshot
