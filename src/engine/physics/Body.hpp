#pragma once

#include "engine/scene/SceneObject.hpp"

class b2Body;

namespace driftshot {

enum class BodyType {
  /// Never moves by itself.
  Static,
  /// Moves at its velocity, whatever is in the way.
  Kinematic,
  /// Falls, and is pushed about.
  Dynamic,
};

/// Lets physics move an object. Moving the object, or one of its parents, carries the body along.
/// Velocities and forces are in the world; angles are degrees.
class Body : public Component {
 public:
  struct Settings {
    BodyType type = BodyType::Dynamic;
    float mass = 1.f;
    float gravityScale = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool freezeX = false;
    /// For fast bodies, which must not pass through other moving ones.
    bool continuous = false;
    bool simulated = true;
  };

  Body() = default;
  explicit Body(const Settings& settings) : m_Settings(settings) {}
  ~Body() override;

  BodyType Type() const { return m_Settings.type; }
  void SetType(BodyType type);
  /// While it is not simulated, neither contacts nor queries see its colliders.
  bool IsSimulated() const { return m_Settings.simulated; }
  void SetSimulated(bool simulated);
  float Mass() const { return m_Settings.mass; }
  void SetMass(float mass);
  void SetGravityScale(float scale);
  void SetDrag(float drag);
  void SetFreezeRotation(bool frozen);
  void SetFreezeX(bool frozen);
  /// Frees both rotation and x.
  void Unfreeze();
  void SetContinuous(bool continuous);

  /// A static body has none.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // These only move a dynamic body. A force or torque acts during the next step, an impulse at once.

  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  void AddTorque(float torque);
  void AddAngularImpulse(float impulse);

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void OnAttached() override { WatchMoves(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { m_WasMoved = true; }

  b2Body& Native();
  void ApplySettings();
  void ApplyMass();
  /// Puts the solver's body where the object has been moved to.
  void FollowObject();
  void BeforeStep();
  void AfterStep();
  void RemoveRail();
  void RefreshColliders();

  Settings m_Settings;
  b2Body* m_Native = nullptr;
  /// The anchor of the upright rail that a body with frozen x slides on.
  b2Body* m_Rail = nullptr;
  bool m_WasMoved = true;
};

}  // namespace driftshot
