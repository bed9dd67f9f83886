/*
 * Ties a Box2D body to a scene object. `Native` creates the solver's body on first use, and
 * `m_Settings` keeps the values that `ApplySettings` writes to it. `BeforeStep` carries moves of
 * the object into the solver, and `AfterStep` brings the solver's result back. Colliders hang
 * their fixtures on the native body, whose mass has to be set again by `ApplyMass` whenever they
 * change.
 */
#include "engine/physics/Body.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace driftshot {
namespace {

/// Passing a position through a parent's matrix and back changes it by less than this.
constexpr float kRounding = 1e-5f;

b2BodyType NativeType(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

Body::~Body() {
  if (!m_Native || !FindService<PhysicsWorld>()) return;
  // The rail goes first, since `RemoveRail` reaches the world through `m_Native`.
  RemoveRail();
  m_Native->GetWorld()->DestroyBody(m_Native);
}

void Body::SetType(BodyType type) {
  m_Settings.type = type;
  ApplySettings();
}

void Body::SetSimulated(bool simulated) {
  if (std::exchange(m_Settings.simulated, simulated) == simulated) return;
  ApplySettings();
  RefreshColliders();
}

void Body::SetMass(float mass) {
  m_Settings.mass = mass;
  ApplySettings();
}

// The value is also kept in the settings, because `ApplySettings` writes all of them again later.
void Body::SetGravityScale(float scale) { Native().SetGravityScale(m_Settings.gravityScale = scale); }
void Body::SetDrag(float drag) { Native().SetLinearDamping(m_Settings.drag = drag); }
void Body::SetContinuous(bool continuous) { Native().SetBullet(m_Settings.continuous = continuous); }
// Takes effect in the next `BeforeStep`, which builds or removes the rail.
void Body::SetFreezeX(bool frozen) { m_Settings.freezeX = frozen; }

void Body::SetFreezeRotation(bool frozen) {
  m_Settings.freezeRotation = frozen;
  ApplySettings();
}

void Body::Unfreeze() {
  SetFreezeX(false);
  SetFreezeRotation(false);
}

Vec2 Body::Velocity() const { return m_Native ? FromNative(m_Native->GetLinearVelocity()) : Vec2(0.f); }
void Body::SetVelocity(Vec2 velocity) { Native().SetLinearVelocity(ToNative(velocity)); }
float Body::AngularVelocity() const { return m_Native ? m_Native->GetAngularVelocity() * kRadToDeg : 0.f; }

void Body::SetAngularVelocity(float degreesPerSecond) {
  // Fixed rotation in Box2D only stops torques and impulses from turning a body; a spin set
  // directly would still turn it.
  if (!m_Settings.freezeRotation) Native().SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Body::AddForce(Vec2 force) { Native().ApplyForceToCenter(ToNative(force), true); }
void Body::AddImpulse(Vec2 impulse) { Native().ApplyLinearImpulseToCenter(ToNative(impulse), true); }
void Body::AddTorque(float torque) { Native().ApplyTorque(torque, true); }

void Body::AddAngularImpulse(float impulse) {
  // The outline decides how readily it spins, and may not have reached the solver yet.
  Service<PhysicsWorld>().Sync();
  Native().ApplyAngularImpulse(impulse, true);
}

void Body::OnEnable() {
  Service<PhysicsWorld>().Add(*this);
  ApplySettings();
  RefreshColliders();
}

void Body::OnDisable() {
  Service<PhysicsWorld>().Remove(*this);
  // Each round removes all the fixtures of one collider, so the list runs empty. `Changed` has
  // those colliders that still run synced again.
  while (b2Fixture* fixture = Native().GetFixtureList()) {
    ColliderOf(*fixture).Changed();
    ColliderOf(*fixture).DestroyFixtures();
  }
  // The native body is kept, so without this it would resume its old motion when enabled again.
  SetVelocity(Vec2(0.f));
  SetAngularVelocity(0.f);
  ApplySettings();
  RefreshColliders();
}

b2Body& Body::Native() {
  if (!m_Native) {
    m_Native = Service<PhysicsWorld>().NewBody();
    m_Native->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    // `ApplySettings` calls `Native` again, so `m_Native` must be set by now or the two would
    // recurse without end.
    ApplySettings();
  }
  return *m_Native;
}

void Body::ApplySettings() {
  b2Body& native = Native();
  native.SetType(NativeType(m_Settings.type));
  native.SetEnabled(m_Settings.simulated && IsRunning());
  native.SetGravityScale(m_Settings.gravityScale);
  native.SetLinearDamping(m_Settings.drag);
  native.SetAngularDamping(m_Settings.angularDrag);
  native.SetFixedRotation(m_Settings.freezeRotation);
  native.SetBullet(m_Settings.continuous);
  // Comes last, since changing the type or the fixed rotation makes Box2D compute the mass from
  // the fixtures again.
  ApplyMass();
}

void Body::ApplyMass() {
  // The outline gives the centre and the spread of the mass; the amount is ours.
  m_Native->ResetMassData();
  b2MassData outline;
  m_Native->GetMassData(&outline);
  // Inertia per unit of mass. An outline of mass 4 and inertia 2 gives 0.5, so a body of mass 3
  // gets 1.5. Without fixtures the factor is 1.
  const float inertia = outline.mass > 0.f ? outline.I / outline.mass : 1.f;
  const b2MassData data{m_Settings.mass, outline.center, inertia * m_Settings.mass};
  m_Native->SetMassData(&data);
}

void Body::FollowObject() {
  // The flag starts out true, so the first call places a new body.
  if (!std::exchange(m_WasMoved, false)) return;
  const Vec2 position = Object().Position2D();
  const float angle = Object().Angle() * kDegToRad;
  if (glm::distance(position, FromNative(Native().GetPosition())) > kRounding ||
      std::abs(angle - Native().GetAngle()) > kRounding) {
    Native().SetTransform(ToNative(position), angle);
  }
}

void Body::BeforeStep() {
  FollowObject();
  const bool moves = m_Settings.simulated && m_Settings.type != BodyType::Static;
  Object().SetInterpolated(moves);
  if (!moves || !m_Settings.freezeX) return RemoveRail();

  if (!m_Rail) {
    // A wheel joint lets the body slide along the rail's y axis and turn freely, but holds it
    // sideways.
    b2WheelJointDef slide;
    slide.bodyA = m_Rail = Service<PhysicsWorld>().NewBody();
    slide.bodyB = m_Native;
    slide.localAxisA = {0.f, 1.f};
    m_Native->GetWorld()->CreateJoint(&slide);
  }
  // The rail moves to the body before each step, so an object that was put elsewhere is held at
  // its new x. Dropping the sideways speed leaves the joint less to resist.
  m_Rail->SetTransform(m_Native->GetPosition(), 0.f);
  SetVelocity({0.f, Velocity().y});
}

void Body::AfterStep() {
  if (!m_Settings.simulated || m_Settings.type == BodyType::Static) return;
  // A resting kinematic body has not been moved by the step, so there is nothing to write back.
  if (m_Settings.type == BodyType::Kinematic && Velocity() == Vec2(0.f) && AngularVelocity() == 0.f) return;

  // The solver lets a joint give a little.
  const float x = (m_Rail ? m_Rail : m_Native)->GetPosition().x;
  Object().SetPosition(Vec2(x, m_Native->GetPosition().y));
  if (!m_Settings.freezeRotation) Object().SetAngle(m_Native->GetAngle() * kRadToDeg);
}

void Body::RemoveRail() {
  // Box2D destroys a body's joints along with it, so the slide needs no removal of its own.
  if (m_Rail) m_Native->GetWorld()->DestroyBody(std::exchange(m_Rail, nullptr));
}

void Body::RefreshColliders() {
  Object().ForEachInChildren<Collider>([](Collider& collider) { collider.Changed(); });
}

}  // namespace driftshot
