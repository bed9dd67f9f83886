/*
 * Turns local poses into world poses and back, and computes a world pose only when it is read. A
 * setter that changes a value marks the object and everything below it; the next WorldMatrix call
 * rebuilds the cached matrix, asking the parent first. Angles and scales are not cached but
 * gathered by walking up the parents. For interpolated objects, drawing adds a correction that
 * World::Interpolate prepares.
 */
#include "engine/base/Services.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"

namespace driftshot {
namespace {

/// A turn about z, then the turns about x and y as they look from the front.
Affine Rotation(Vec3 euler) {
  const Vec2 axis = euler.z == 0.f ? Vec2(1.f, 0.f) : DirectionAt(euler.z);
  Affine rotation{axis, {-axis.y, axis.x}};
  if (euler.x != 0.f || euler.y != 0.f) {
    // A turn about y narrows the picture's width and one about x its height: 60 degrees halves it,
    // and 180 gives -1, a flip. Both axes are scaled after the turn about z.
    const Vec2 foreshortening(std::cos(euler.y * kDegToRad), std::cos(euler.x * kDegToRad));
    rotation.x *= foreshortening;
    rotation.y *= foreshortening;
  }
  return rotation;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
}

void SceneObject::SetLocalEuler(Vec3 euler) {
  if (std::exchange(m_LocalEuler, euler) != euler) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
  SetPosition(Vec2(position));
  // World z is a plain sum up the tree, untouched by scale or rotation: z 5 under a parent at 3 is
  // stored as 2.
  SetLocalPosition(Vec3(Vec2(m_LocalPosition), position.z - (m_Parent ? m_Parent->Position().z : 0.f)));
}

void SceneObject::SetPosition(Vec2 position) { SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position); }

float SceneObject::Angle() const {
  return m_Parent ? m_Parent->Angle() + ParentHandedness() * m_LocalEuler.z : m_LocalEuler.z;
}

void SceneObject::SetAngle(float angle) {
  // The inverse of Angle. Under a mirrored parent at 30 degrees, a world angle of 10 gives (10 -
  // 30) * -1 = 20, and Angle returns 30 - 20 = 10.
  SetLocalAngle(m_Parent ? (angle - m_Parent->Angle()) * ParentHandedness() : angle);
}

Vec2 SceneObject::WorldScale() const { return Vec2(m_LocalScale) * (m_Parent ? m_Parent->WorldScale() : Vec2(1.f)); }

float SceneObject::ParentHandedness() const {
  const Vec2 scale = m_Parent->WorldScale();
  // Two negative scales amount to a half turn, not a mirror image, so only the sign of their
  // product counts.
  return scale.x * scale.y < 0.f ? -1.f : 1.f;
}

Affine SceneObject::Orientation() const {
  if (!m_Parent) return Rotation(m_LocalEuler);
  return m_Parent->Orientation() * Rotation(m_LocalEuler * Vec3(1.f, 1.f, ParentHandedness()));
}

void SceneObject::MarkMoved() {
  // Below an object that is already marked, everything is.
  if (std::exchange(m_Moved, true)) return;
  if (m_MovesAreWatched) {
    for (const auto& component : m_Components) component->OnMoved();
  }
  for (const auto& child : m_Children) child->MarkMoved();
}

void SceneObject::UpdateWorldPose() const {
  const Affine rotation = Rotation(m_LocalEuler);
  const Affine local{rotation.x * m_LocalScale.x, rotation.y * m_LocalScale.y, Vec2(m_LocalPosition)};
  m_World = m_Parent ? m_Parent->WorldMatrix() * local : local;
  // The parent's m_WorldZ is read directly, which relies on the WorldMatrix call above having
  // brought it up to date.
  m_WorldZ = m_LocalPosition.z + (m_Parent ? m_Parent->m_WorldZ : 0.f);
  m_Moved = false;
}

void SceneObject::SetInterpolated(bool interpolated) {
  if (interpolated == (m_StepMotion != nullptr)) return;
  auto& all = Service<World>().m_Interpolated;
  if (interpolated) {
    m_StepMotion = std::make_unique<StepMotion>();
    // The present pose goes in too, so that EndFixedStep has something to measure from when this
    // happens in the middle of a step.
    all.push_back({this, Position2D(), Angle()});
  } else {
    m_StepMotion.reset();
    std::erase_if(all, [this](const auto& entry) { return entry.object == this; });
  }
}

Affine SceneObject::DrawMatrix() const {
  // The nearest interpolated object, starting with this one, supplies the correction; those
  // further up are not combined with it.
  for (const SceneObject* object = this; object; object = object->m_Parent) {
    if (object->m_StepMotion) return object->m_StepMotion->correction * WorldMatrix();
  }
  return WorldMatrix();
}

}  // namespace driftshot
