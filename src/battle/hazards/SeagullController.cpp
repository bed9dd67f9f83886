/*
 * Flies a bird out to meet a shot, then lets it tumble or fly off. InitSeagull comes first,
 * because it sets the target and the path that the later frames read. Update then picks one motion
 * a frame: tracking until the catch in ShotCatcher ends with SeagullGetHit, tumbling after that,
 * or leaving once DeactivateSeagullSystem has been called. While the bird holds the shot, Update
 * does nothing at all.
 */
#include "battle/hazards/SeagullController.hpp"

#include "core/Layers.hpp"
#include "crew/weapons/Projectile.hpp"
#include "effects/Plunge.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace driftshot {
namespace {

// For a shot of the player's.
constexpr Vec2 kEntry{25.f, 1.f};
constexpr Vec2 kMeeting{17.5f, 1.f};
constexpr float kNoseDown = 85.f;

constexpr float kBelowShot = 0.0075f;
/// Times the shot's speed.
constexpr float kChasingPace = 1.05f;
constexpr float kFleeingSpeed = 6.f;
constexpr float kFleeingTurnRate = 1.f;

constexpr float kFirstTumbleSpeed = 5.f;
constexpr float kLastTumbleSpeed = 1.f;
constexpr float kTumbleBraking = 2.f;
constexpr float kTumbleTurnRate = 2.5f;
constexpr float kDazedSeconds = 0.5f;
constexpr Vec2 kTumblingSize{1.18f, 0.81f};
constexpr float kSinkingSeconds = 0.05f;

}  // namespace

void SeagullController::InitSeagull(Ref<Projectile> target) {
  if (!target) return Object().Destroy();

  // Must be set before ShotHeading, which reads the target's team.
  Target = target;
  const Vec2 side{ShotHeading(), 1.f};
  m_MoveSpeed = kFirstTumbleSpeed;
  m_FallRotation = side.x * kNoseDown;
  m_StartPos = side * kEntry;
  m_EndPos = side * kMeeting;
  m_ProjectileStartX = target->Object().Position().x;
  m_ProjectileEndX = m_EndPos.x;
  Object().SetLocalScale(Vec2(-side.x, 1.f));
  Object().SetPosition(m_StartPos);
}

void SeagullController::DeactivateSeagullSystem() {
  if (m_IsDead || !Target) return;
  m_FallRotation = -ShotHeading() * kNoseDown;
  m_Deactivated = true;
  Leave();
}

void SeagullController::SeagullGetHit() {
  if (m_IsDead) return;
  m_StopMovmenet = m_SimulateHit = true;
  PS->Play();
  ShowLook(kHit);
  m_Rig->SetType(BodyType::Dynamic);
  Object().Get<CapsuleCollider>()->SetSize(kTumblingSize);
}

void SeagullController::Update() {
  if (m_IsDead || SimulateTrajectory) return;
  // Stands before the motions because TrackShot and FlyOff both read Target. The bird therefore
  // goes when its shot does, even in mid-tumble.
  if (!Target) return Object().Destroy();
  if (m_Deactivated) return FlyOff();
  m_StopMovmenet ? Tumble() : TrackShot();
}

void SeagullController::TrackShot() {
  const Vec2 shot = Target->Object().Position2D();
  // Runs from 1 at the launch to 0 at the meeting point, so that both get there together. With a
  // launch at x = -10 and a meeting at 17.5, a shot at 3.75 gives 0.5, and the bird heads for
  // 21.25, halfway in from 25.
  const float wayLeft = InverseLerp(m_ProjectileEndX, m_ProjectileStartX, shot.x);
  const Vec2 goal{Lerp(m_EndPos.x, m_StartPos.x, wayLeft), shot.y - kBelowShot};
  const float reach = Time::Delta() * Target->GetProjectileSpeed() * kChasingPace;
  Object().SetPosition(MoveTowards(Object().Position2D(), goal, reach));
}

void SeagullController::FlyOff() {
  TurnTowardsFall(kFleeingTurnRate);
  Object().Translate(Object().Right() * (-ShotHeading() * kFleeingSpeed * Time::Delta()));
}

void SeagullController::Tumble() {
  // Slows from 5 to about 1 in two seconds.
  if (m_MoveSpeed > kLastTumbleSpeed) m_MoveSpeed -= kTumbleBraking * Time::Delta();
  Object().Translate(Object().Right() * (-m_MoveSpeed * Time::Delta()));
  if (!m_SimulateHit) return TurnTowardsFall(kTumbleTurnRate);

  // Reaches 1 after half a second, during which the bird drifts without turning.
  m_SimulateHitCounter += Time::Delta() / kDazedSeconds;
  if (m_SimulateHitCounter < 1.f) return;
  m_SimulateHit = false;
  ShowLook(kFalling);
}

void SeagullController::TurnTowardsFall(float rate) {
  const float angle = Object().Angle();
  // DeltaAngle takes the shorter way round. The turn eases out: at a rate of 2.5, a frame of 0.02
  // s covers 5% of what is left, so 4.25 degrees of 85.
  Object().SetAngle(Lerp(angle, angle + DeltaAngle(angle, m_FallRotation), rate * Time::Delta()));
}

void SeagullController::ShowLook(Look look) const {
  for (int i = 0; i < kLookCount; ++i) SeagullAnimations[i]->SetActive(i == look);
}

void SeagullController::Seize(Vec2 aim) { Target->HitSeagull(this, aim); }

void SeagullController::OnTriggerEnter(const Contact& contact) {
  if (m_IsDead) return;
  ShotCatcher::OnTriggerEnter(contact);
  // One that holds the shot must live to throw it.
  if (contact.other->Object().Tag() != Tags::Water || SimulateTrajectory) return;

  // Set at once, since the object lives on for a moment and another contact with water would
  // splash again.
  m_IsDead = true;
  Plunge(Object().Position2D());
  Object().DestroyAfter(kSinkingSeconds);
}

}  // namespace driftshot
