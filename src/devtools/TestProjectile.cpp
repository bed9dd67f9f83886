/*
 * Aims and fires a test shot that gravity and a chosen wind bend. Each frame turns the pointer's
 * pull into an angle, a direction and a force, from which the row of dots is laid out; a press
 * then launches a body and checks the forecast path for colliders. PointPosition serves both the
 * dots and the path, so the two agree.
 */
#include "devtools/TestProjectile.hpp"

#include <array>
#include <span>

#include "core/Layers.hpp"
#include "engine/base/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"

namespace driftshot {
namespace {

constexpr float kSecondsBetweenDots = 0.1f;
constexpr float kForcePerUnitPulled = 3.f;

Ref<Collider> FirstNear(std::span<const Vec2> path) {
  constexpr int kStepsPerLeg = 20;
  constexpr float kRadius = 1.f;
  for (std::size_t leg = 1; leg < path.size(); ++leg) {
    for (int step = 0; step < kStepsPerLeg; ++step) {
      // Step 0 is the leg's later end, and step 19 stops a twentieth short of the earlier one, so
      // joints are not tested twice. A path of fewer than two points has no legs and finds
      // nothing.
      const Vec2 point = Lerp(path[leg], path[leg - 1], static_cast<float>(step) / kStepsPerLeg);
      if (const auto hit = Physics::Overlap(Shape::Circle(point, kRadius), {Layers::Raft, Layers::Character}))
        return hit;
    }
  }
  return {};
}

}  // namespace

void TestWind::InitProjectily(Vec2 windDir) {
  m_Rig = Object().Get<Body>();
  m_WindDirection = windDir;
}

void TestWind::FixedUpdate() {
  // Until InitProjectily has found a body, there is nothing to push.
  if (m_Rig) m_Rig->AddForce(m_WindDirection);
}

void TestProjectile::ChangeWindDirection() {
  // The order must match that of the WindDirection enum, whose value is the index.
  static constexpr std::array<Vec2, 5> kHeadings{{{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  // `at` throws if the index is out of range. OnStart calls this too, so the list needs an entry
  // even for still air.
  const Wind& wind = _Wind.at(WindIndex);
  // With a MaxForce of 20 and a WindPower of 50, the wind is 20 * 50 * 0.5 * 0.01 = 5 along the
  // heading.
  WindPower = kHeadings.at(static_cast<int>(wind._WindDirection)) * (MaxForce * wind.WindPower * 0.5f * 0.01f);
}

void TestProjectile::Shoot() {
  const Ref<SceneObject> shot =
      ProjectileTemplate.Instantiate({.position = ShootPoint->Position2D(), .angle = ShootPoint->Angle()});
  shot->Get<Body>()->SetVelocity(Object().Right() * Force);
  // The shot gets its own copy, so a later change of wind leaves it alone.
  shot->Get<TestWind>()->InitProjectily(WindPower);

  for (std::size_t i = 0; i < PointV3.size(); ++i) PointV3[i] = PointPosition(i * kSecondsBetweenDots);
  if (const Ref<LineRenderer> line = Object().Get<LineRenderer>()) line->Points() = PointV3;
  if (const Ref<Collider> hit = FirstNear(PointV3)) Log::Info("{}", hit->Object().Name());
}

Vec2 TestProjectile::PointPosition(float t) const {
  return ShootPoint->Position2D() + Normalized(Direction) * Force * t + (Physics::kGravity + WindPower) * 0.5f * t * t;
}

void TestProjectile::OnStart() {
  PointV3.resize(NumOfDots);
  for (int i = 0; i < NumOfDots; ++i) Points.push_back(DotTemplate.Instantiate({.position = Object().Position2D()}));
  ChangeWindDirection();
}

void TestProjectile::Update() {
  // Aims first, so that a press in this frame fires with the force and direction of this frame.
  Aim();
  if (Input::PointerDown()) Shoot();
  // The exchange stands first because || would skip it when the key is down, leaving the flag set
  // for the next frame.
  if (std::exchange(UpdateWind, false) || Input::KeyDown(Key::Space)) ChangeWindDirection();
}

void TestProjectile::Aim() {
  const Vec2 pull = CenterPoint->Position2D() - Camera::Main()->ScreenToWorld(Input::PointerPosition());
  Object().SetAngle(AngleOf(pull));
  Direction = ShootPoint->Position2D() - BackPoint->Position2D();
  // A pull of 2 units asks for a force of 6, before the limits apply.
  Force = glm::clamp(kForcePerUnitPulled * glm::length(pull), MinForce, MaxForce);
  for (std::size_t i = 0; i < Points.size(); ++i) Points[i]->SetPosition(PointPosition(i * kSecondsBetweenDots));
}

}  // namespace driftshot
