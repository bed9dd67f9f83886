/*
 * Steps a shot through each frame: the limit on its life, the scaring of crew, the opponent's
 * search for a place to drop, ricochets, the tap and the fuse. Update reads m_IsActive again
 * between steps because a ricochet or a tap may take the shot out of play. Only the life limit and
 * the scaring can go on once it is inactive. LateUpdate keeps the slightly old position that
 * damage passes on with its push.
 */
#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "crew/weapons/Projectile.hpp"
#include "engine/base/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/text/WorldText.hpp"

namespace driftshot {
namespace {

constexpr float kLongestLife = 8.f;
constexpr float kPrevPosRefreshesASecond = 5.f;
/// How far it flies between two looks for someone to scare.
constexpr float kScareStride = 0.1f;
constexpr float kGloveProbeLength = 1000.f;
/// The opponent's glove drops on a roll of 0 to 99 that is no higher.
constexpr int kGloveDropRoll = 70;
constexpr float kLongestRest = 1.f;
/// Counts a second.
constexpr float kFusePace = 1.5f;

}  // namespace

void Projectile::Update() {
  RunFailSafe();
  if (Definition().ScareEffect && !m_HasEnded) ScareCrew();
  if (!m_IsActive) return;

  if (m_AiGloveRaycast) ProbeForGloveTarget();
  if (m_RicochetActive && !m_HitSeagull && !m_HitShark) ProbeRicochet();
  if (m_IsActive) ListenForTap();
  if (!m_IsActive) return;

  if (Effects().trajectory.Active) Object().SetAngle(AngleOf(m_Rigidbody->Velocity()) + Effects().trajectory.Value);
  if (m_StartCounter) RunTimer();
}

void Projectile::LateUpdate() {
  // At 5 a second the count reaches 1 after about 0.2 seconds, so m_PrevPos lags by up to that
  // long.
  m_PrevPosCounter += kPrevPosRefreshesASecond * Time::Delta();
  if (m_PrevPosCounter < 1.f) return;
  m_PrevPos = Position();
  m_PrevPosCounter = 0.f;
}

void Projectile::RunFailSafe() {
  if (!m_FailSafeOn) return;
  m_DestroyProjectileFailSafeCounter += Time::Delta();
  if (m_DestroyProjectileFailSafeCounter < kLongestLife) return;
  Log::Warning("Forcing to Destroy Projectile");
  DestroyProjectile();
}

void Projectile::ScareCrew() {
  if (glm::distance(Position(), m_LastCheckedPosition) <= kScareStride) return;
  m_LastCheckedPosition = Position();

  bool anybodyNear = false;
  for (const Ref<Collider> collider : Physics::OverlapAll(Shape::Circle(Position(), Definition().ScareEffectRange))) {
    const Ref<CrewMember> member = collider->Object().Get<CrewMember>();
    if (!member) continue;
    anybodyNear = true;
    // CalmCrew does not empty the list, so a member who has calmed down is not scared again here.
    if (std::ranges::count(m_ScaredCrew, member) > 0) continue;
    member->SetFacialExpression(true);
    m_ScaredCrew.push_back(member);
  }
  if (!anybodyNear) CalmCrew();
}

void Projectile::CalmCrew() const {
  for (const Ref<CrewMember> member : m_ScaredCrew) {
    if (member) member->SetFacialExpression(false);
  }
}

void Projectile::ProbeForGloveTarget() {
  const Hit below = Physics::Raycast(Position(), {0.f, -1.f}, kGloveProbeLength, {Layers::Character});
  if (!below || &below.collider->Object() == m_AiGloveTarget.Get()) return;
  m_AiGloveTarget = below.collider->Object();
  // Rolls of 0 to 70 drop it, which is 71 in 100. The target is remembered before the roll, so
  // staying above the same member does not roll again every frame.
  if (Random::Range(0, 100) > kGloveDropRoll) return;
  DropStraightDown();
  m_AiGloveRaycast = false;
}

void Projectile::ProbeRicochet() {
  const BoosterObject::RicochetEffect& ricochet = Effects().ricochet;
  if (!Physics::Overlap(Shape::Circle(Position(), ricochet.CircleCastSize), ricochet.LayerMask)) {
    // Clear of everything, it may strike the same crew member or raft again.
    m_prevHit = nullptr;
  } else if (Definition().AutoFall) {
    m_RicochetStayCounter += Time::Delta();
    if (m_RicochetStayCounter >= kLongestRest) DropProjectile();
  }
}

void Projectile::ListenForTap() {
  if (!Effects().tap.Active || m_Tap || m_BlockTap || !Input::PointerDown()) return;
  // Blocked before the event is raised, so that one tap sets off one trick.
  m_BlockTap = true;
  EventsList.OnTapEvent.Invoke();
}

void Projectile::RunTimer() {
  // A counter of 3 runs out after 2 seconds.
  m_TimerCounter -= kFusePace * Time::Delta();
  m_TimerText->SetText(std::to_string(std::lround(m_TimerCounter)));
  if (m_TimerCounter > 0.f) return;

  // From here contacts with crew and rafts no longer count, and Update does not run the fuse
  // again.
  m_IsActive = false;
  if (Effects().camShake.Active) MainCameraController::Instance().Shake();
  SpawnEffect(Definition().BoosterTemplates.DestroyEffect, false);
  if (Definition().TriggerSharkAttack) CallShark();
  if (Effects().aoe.Active) AoeDamageCalculation();
}

// The shark reports the end of this shot.
void Projectile::CallShark() {
  BattleManager& battle = BattleManager::Instance();
  // The position is handed over before Vanish, while the shot is still there to give it.
  battle.SetLureLastPosition(Position());
  Vanish();
  battle.OnLureSharkAttck();
}

}  // namespace driftshot
