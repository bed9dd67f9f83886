/*
 * Places interface objects over points on a collider's box. MU_ColliderAnchors works out a point,
 * which is turned into a pixel with the canvas's distance as its depth and then back into a world
 * position at that depth. One component repeats this each fixed step and the other does it once;
 * both can wait over several frames until a collider is found.
 */
#include "effects/placement/ColliderAnchors.hpp"

#include "effects/Pose.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"

namespace driftshot {
namespace {

/// The pixel at which a point of the world is seen, at the depth of a canvas.
Vec3 PixelOnCanvas(Vec3 point, const Canvas& canvas) {
  const Camera& camera = *Camera::Main();
  return {camera.WorldToScreen(Vec2(point)), glm::distance(canvas.Object().Position(), camera.Object().Position())};
}

Vec3 WorldPointAt(Vec3 pixel) {
  const Camera& camera = *Camera::Main();
  // The depth is added to the camera's own, so a camera at z -10 and a depth of 10 give z 0.
  return {camera.ScreenToWorld(Vec2(pixel)), camera.Object().Position().z + pixel.z};
}

}  // namespace

bool MU_ColliderAnchors::FindCollider() {
  const Ref<Collider> found = Object().GetInChildren<Collider>();
  if (!found) return false;
  m_Collider = found;
  m_ColliderIsInChild = true;
  return true;
}

Vec3 MU_ColliderAnchors::GetAnchorPosition(ColliderAnchor anchor) const {
  if (!m_Collider || anchor < ColliderAnchor::TopLeft || anchor > ColliderAnchor::BotRight) return Vec3(0.f);
  Vec3 base = Object().LocalPosition();
  if (m_ColliderIsInChild && Object().Parent()) base += Object().Parent()->LocalPosition();

  // The enumerators form a grid of three columns. MidRight is 5, so column 2 and row 1 give the
  // factors (1, 0): half the box's width to the right.
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return base + Vec3(m_Collider->Offset() + Vec2(column - 1, 1 - row) * m_Collider->Bounds().Size() * 0.5f, 0.f);
}

Vec3 MU_FollowTargetWithName::GetColliderAnchor() {
  AnchorPosition = m_Anchors ? m_Anchors->GetAnchorPosition(Anchor) : Vec3(0.f);
  // Zero doubles as the sign for no anchor, which FixedUpdate answers by searching again.
  return Coincide(AnchorPosition, Vec3(0.f)) ? Vec3(0.f) : PixelOnCanvas(AnchorPosition, *_Canvas);
}

void MU_FollowTargetWithName::OnCreate() {
  _Canvas = Object().Root()->Get<Canvas>();
  m_Target = FindObject(TargetName);
  if (UseColliderAnchor && m_Target) m_Anchors = m_Target->Get<MU_ColliderAnchors>();
}

void MU_FollowTargetWithName::OnEnable() {
  if (UseColliderAnchor) LookForCollider();
  ActivatedEvent.Invoke();
}

void MU_FollowTargetWithName::FixedUpdate() {
  if (!UseColliderAnchor) {
    if (m_Target) Object().SetPosition(m_Target->Position());
    return;
  }
  if (!m_ColliderIsReady) return;
  const Vec3 pixel = GetColliderAnchor();
  if (pixel == Vec3(0.f)) return LookForCollider();
  // The offset is added in pixels, before the way back to the world.
  Object().SetPosition(WorldPointAt(pixel + m_Offset));
}

void MU_FollowTargetWithName::LookForCollider() {
  m_ColliderIsReady = false;
  // The check keeps a single search running however often this is called.
  if (!m_IsCheckingForCollider.IsRunning()) m_IsCheckingForCollider = StartRoutine(WaitForCollider());
}

// Looks once at the end of each frame until a collider turns up, and gives up if the target has no
// anchors.
Routine MU_FollowTargetWithName::WaitForCollider() {
  do {
    co_await EndOfFrame();
    if (!m_Anchors) co_return;
  } while (!m_Anchors->FindCollider());
  m_ColliderIsReady = true;
  OnFindColliderAnchor.Invoke();
}

void MU_WorldToScreenPosition::GetColliderAnchor() {
  Object().SetPosition(WorldPointAt(PixelOnCanvas(ColliderAnchor->GetAnchorPosition(Anchor), *_Canvas)) + m_Offcet);
}

void MU_WorldToScreenPosition::OnCreate() {
  _Canvas = Object().Root()->Get<Canvas>();
  if (_RunOn == RunOn::WhenCreated) GetColliderAnchor();
}

void MU_WorldToScreenPosition::OnEnable() {
  if (_RunOn == RunOn::OnEndFrame) StartRoutine(PlaceWhenFound());
}

void MU_WorldToScreenPosition::OnStart() {
  if (_RunOn == RunOn::BeforeFirstFrame) GetColliderAnchor();
}

Routine MU_WorldToScreenPosition::PlaceWhenFound() {
  do {
    co_await EndOfFrame();
  } while (!ColliderAnchor->FindCollider());
  GetColliderAnchor();
}

}  // namespace driftshot
