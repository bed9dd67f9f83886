/*
 * Draws a drag as a band from a fixed start to the finger. An `InitRubberBand` overload fixes the
 * start and decides where the aim comes from: a member's `ShootPower` and `angle`, or the drag
 * itself. `LateUpdate` then measures, stretches and paints; `Measure` must come before `Paint`,
 * which picks the colour from the `m_Power` it leaves.
 */
#include "crew/aiming/RubberBand.hpp"

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {
namespace {

constexpr float kPalestPower = 1.f;
constexpr float kFullestPower = 20.f;

// A band that measures for itself.
constexpr float kPowerPerUnit = 3.f;
constexpr float kSteepestRise = 2.f;

// The band stops short of the ring at its start, and of the icon under the finger.
constexpr float kStartGap = 0.5f;
constexpr float kFingerGap = 0.55f;

/// Nearer than this to a crew member it would cover some of them, or their weapon.
constexpr float kCoveringDistance = 0.45f;
constexpr float kSheerOpacity = 0.5f;
constexpr float kFadeSpeed = 5.f;

}  // namespace

void RubberBand::InitRubberBand(Ref<CrewMember> crewMember) {
  m_CrewMember = crewMember;
  m_StartPosition = Object().Position2D();
  m_NormalMode = true;
  ShowLines(false);
}

void RubberBand::InitRubberBand(Ref<PyramidWarManager> manager) {
  _PyramidWarManager = manager;
  m_PyramidAim = true;
  m_StartPosition = Object().Position2D();
}

void RubberBand::InitRubberBand(bool /*tutorialDrag*/) {
  m_StartPosition = Object().Position2D();
  m_NormalMode = false;
  ShowLines(true);
}

void RubberBand::LateUpdate() {
  if (m_NormalMode && !m_CrewMember) return Object().Destroy();
  // `m_CanFire` starts false, in step with the lines hidden at the start, so they are switched
  // just when the member's `canFire` changes.
  if (m_NormalMode && m_CanFire != m_CrewMember->canFire) ShowLines(m_CanFire = m_CrewMember->canFire);

  const Vec2 finger = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  Measure(finger);
  Stretch(finger);
  Paint(finger);
}

void RubberBand::ShowLines(bool shown) {
  Line->SetEnabled(shown);
  LineArrows->SetEnabled(shown);
}

void RubberBand::Measure(Vec2 finger) {
  const Vec2 pull = m_StartPosition - finger;
  const float power = m_NormalMode ? m_CrewMember->ShootPower : kPowerPerUnit * glm::length(pull);
  // A drag of 3.5 units that measures itself has a power of 10.5, and (10.5 - 1) / 19 is a share
  // of 0.5.
  m_Power = InverseLerp(kPalestPower, kFullestPower, power);
  // Without a member the sign is lost: one unit up or down gives 0.5 either way, and two or more
  // give 1.
  m_Angle = m_NormalMode ? m_CrewMember->angle : Clamp01(std::abs(pull.y) / kSteepestRise);
  if (!m_NormalMode) GameManager::Log("ANGLE ===================={}", m_Angle);
}

void RubberBand::Stretch(Vec2 finger) {
  const Vec2 direction = Normalized(m_StartPosition - finger);
  const Vec2 middle = 0.5f * (finger + Object().Position2D());
  // `direction` points from the finger back to the start, so both ends move inwards: for a drag
  // from x = 0 to x = -4 the line runs from -0.5 to -3.45.
  Line->Points() = {m_StartPosition - kStartGap * direction, middle, finger + kFingerGap * direction};
  LineArrows->Points() = {m_StartPosition, middle, finger};
  FollowFingerIcon->Object().SetPosition(finger);
}

void RubberBand::Paint(Vec2 finger) {
  // A capsule needs some length.
  const Shape covered = finger == m_StartPosition ? Shape::Circle(finger, kCoveringDistance)
                                                  : Shape::Capsule(m_StartPosition, finger, kCoveringDistance);
  const float wanted = Physics::Overlap(covered, {Layers::Character}) ? kSheerOpacity : 1.f;
  // Counted in real time, so going from full to sheer takes 0.1 seconds even while the game is
  // slowed.
  m_Opacity = MoveTowards(m_Opacity, wanted, kFadeSpeed * Time::UnscaledDelta());

  const Color color = BandColor.Evaluate(m_Power).WithAlpha(m_Opacity);
  const Color white = kWhite.WithAlpha(m_Opacity);
  Line->Style().color = color;
  LineArrows->Style().color = {kWhite.WithAlpha(0.f), white, white};
  FollowFingerIcon->SetColor(color);
  AnchorIcon->SetColor(white);
}

}  // namespace driftshot
