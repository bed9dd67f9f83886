#pragma once

#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

/// Foresees a shot: it samples the flight at the shot's power, and at a little less and more, and tests those curves
/// against the scene. Its object points along the line of fire. The probes answer for the latest update.
class WeaponTrajectory : public Component {
 public:
  /// `ShootPoint` is the muzzle, whose down axis is the line of fire.
  void UpdateTrajectory(Ref<SceneObject> ShootPoint, float Power, Vec2 WindForce);
  /// Where a shot is after `t` seconds.
  static Vec2 PointPosition(float t, float Power, Vec2 ShootPoint, Vec2 Direction, Vec2 WindForce);

  /// Whether its first half second runs into a raft or a crew member, of either side, for a shot of `ShotRadius`.
  bool HitOwnState() const;
  /// What the first half second runs into, as `HitOwnState` sees it, in the order met.
  std::vector<Ref<Collider>> InTheWay() const;
  /// Whether it hits nothing and passes where a seagull could catch it.
  bool MissShot() const;
  /// Whether it hits nothing and comes down where a shark could catch it; see `SharkMissPoint`.
  bool SharkMissShot();
  /// Whether it reaches the marker that the game is aiming at.
  bool TargetAI() const;
  /// The change of power that turns a near miss into a hit, or 0.
  float MissedHitPrevent() const;

  static constexpr float kBallRadius = 0.13f;

  /// At least 6.
  int NumOfPoints = 40;
  std::vector<Vec2> Points;
  std::vector<Vec2> PointsLeft;
  std::vector<Vec2> PointsRight;
  /// How much weaker `PointsLeft` is, and how much stronger `PointsRight`.
  float powerToAdd = 0.5f;
  /// How wide the coming projectile is.
  float ShotRadius = kBallRadius;
  /// Where the shark probe last met the sharks' water.
  Vec2 SharkMissPoint{0.f};

 private:
  void OnCreate() override;
  float OwnHitReach() const;
};

}  // namespace driftshot
