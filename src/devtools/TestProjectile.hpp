#pragma once

#include <vector>

#include "effects/Configured.hpp"

namespace driftshot {

class Body;

/// Lets a steady wind blow on the body on its object.
class TestWind : public Component {
 public:
  void InitProjectily(Vec2 windDir);

 private:
  void FixedUpdate() override;

  Ref<Body> m_Rig;
  Vec2 m_WindDirection{0.f};
};

struct TestProjectileSettings {
  struct Wind {
    enum class WindDirection { None, North, South, West, East };

    /// In percent of half the greatest force.
    float WindPower = 0.f;
    WindDirection _WindDirection = WindDirection::None;
  };

  int NumOfDots = 0;
  Template DotTemplate;
  /// Has a body and a `TestWind`.
  Template ProjectileTemplate;
  /// The pointer pulls away from the first; the barrel runs from the third to the second.
  Ref<SceneObject> CenterPoint, ShootPoint, BackPoint;
  float MinForce = 0.f;
  float MaxForce = 0.f;
  std::vector<Wind> _Wind;
  int WindIndex = 0;
  /// Setting it does what the space key does.
  bool UpdateWind = false;
};

/// A prototype of aiming in a wind: the pointer aims, a press shoots, and the space key takes up the chosen wind.
/// A `LineRenderer` on its object is given the path of the last shot.
class TestProjectile : public Configured<TestProjectileSettings> {
 public:
  using Configured::Configured;

  void ChangeWindDirection();
  /// Also logs the first raft or crew member that lies near the shot's path.
  void Shoot();
  /// Where a shot would be after `t` seconds.
  Vec2 PointPosition(float t) const;

  std::vector<Ref<SceneObject>> Points;
  std::vector<Vec2> PointV3;
  Vec2 Direction{0.f};
  float Force = 0.f;
  Vec2 WindPower{0.f};

 private:
  void OnStart() override;
  void Update() override;
  void Aim();
};

}  // namespace driftshot
