/*
 * Ties a shark's rise to the shot's progress along x, so that the timing holds whatever the shot's
 * speed. InitShark needs a live target, as it measures the distance straight away. After the
 * throw, or once the shot is gone, Update lets the shark slide towards its hiding place.
 */
#include "battle/hazards/SharkMissShotController.hpp"

#include "battle/BattleManager.hpp"
#include "crew/weapons/Projectile.hpp"

namespace driftshot {
namespace {

constexpr float kRunUp = 3.f;
constexpr float kHiddenY = -2.f;
constexpr float kSurfacedY = -0.98f;
/// It is up when the shot has come this share of the way.
constexpr float kSurfacedAt = 0.9f;
/// By the side on turn.
constexpr std::array kThrowAngles{-155.f, 165.f};

}  // namespace

void SharkMissShotController::InitShark(Ref<Projectile> target, Vec2 hitPoint) {
  Target = target;
  m_hitPoint = hitPoint;
  m_MaxDis = DistanceLeft();

  const float heading = ShotHeading();
  // For a player's shot due at x = 10, the shark starts at 13, surfaces at 10 and hides at 7.
  m_StartPos = {hitPoint.x + heading * kRunUp, kHiddenY};
  m_EndPos = {hitPoint.x, kSurfacedY};
  m_HidePos = {hitPoint.x - heading * kRunUp, kHiddenY};
  Object().SetLocalScale(Vec2(-heading, 1.f));
  Object().SetPosition(m_StartPos);
}

float SharkMissShotController::DistanceLeft() const { return std::abs(m_hitPoint.x - Target->Object().Position().x); }

void SharkMissShotController::Update() {
  if (SimulateTrajectory) return;
  if (!Target) m_StopMovmenet = true;

  if (m_StopMovmenet) return Object().SetPosition(Lerp(Object().Position2D(), m_HidePos, Time::Delta()));
  const float progress = m_MaxDis > 0.f ? 1.f - DistanceLeft() / m_MaxDis : 1.f;
  // With 20 to go at the launch and 11 left, progress is 0.45, which puts the shark halfway up its
  // path.
  Object().SetPosition(Lerp(m_StartPos, m_EndPos, progress / kSurfacedAt));
}

void SharkMissShotController::Seize(Vec2 aim) {
  Target->HitShark(this, aim);
  // Throw reads this direction a frame later.
  ShotPoint->SetLocalAngle(kThrowAngles.at(BattleManager::Instance().State().TeamRound));
}

}  // namespace driftshot
