#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/TeamBuild.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/events/EventManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "crew/walking/CrewTargetPosition.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kWalkingSpeed = 3.f;
constexpr float kAtWaypoint = 0.01f;
constexpr float kAtHome = 0.1f;

constexpr float kMarkerLift = 0.035f;
constexpr float kStandingRoom = 0.35f;
constexpr float kFloorReach = 1.f;

constexpr float kAxeReach = 1.5f;
constexpr float kAxeWindUp = 0.5f;
constexpr float kAxeFollowThrough = 0.4f;
constexpr float kAxePutAway = 0.1f;

bool IsFilled(Vec2 cell) {
  return static_cast<bool>(Physics::Overlap(Shape::Circle(cell, kStandingRoom), {Layers::Raft}));
}

/// The way along x that the side on turn faces.
float Forward() { return BattleManager::Instance().State().TeamRound == kPlayerSide ? 1.f : -1.f; }

bool IsPlayersClockRunning() {
  return BattleManager::Instance().IsPlayersTurn() && !BattleManager::Instance().State().m_TimerHasEnded;
}

/// Gives the player back what a swap took away.
void RestoreControls() {
  if (Career::IsTutorialFinished() && IsPlayersClockRunning()) {
    CrewLinks::SelectWeapon();
    CrewLinks::ShowBottomButtons(true);
  }
  BattleManager::Instance().SetAttackState(true);
}

}  // namespace

Ref<SceneObject> CrewMember::GetCrewTargetPosition() const {
  if (isDead || !m_CrewTargetPosition) return {};
  return m_CrewTargetPosition->Object();
}

void CrewMember::SetCrewTargetPosition(Vec2 position) {
  if (!m_CrewTargetPosition) return GameManager::LogError("CrewTargetPosition is destroyed or missing!!!");
  SceneObject& marker = m_CrewTargetPosition->Object();
  marker.SetPosition(position);
  marker.SetLocalPosition(marker.LocalPosition() + Vec3(0.f, kMarkerLift, 0.f));
}

bool CrewMember::IsOutOfPosition() const {
  if (isDead) return false;
  const auto home = GetCrewTargetPosition();
  return !home || glm::distance(Object().Position2D(), home->Position2D()) > kAtHome;
}

bool CrewMember::IsOldPositionDestroyed() const {
  if (!m_CrewTargetPosition) return false;
  const Vec2 home = m_CrewTargetPosition->Object().Position2D();
  return IsFilled(home) || !Physics::Raycast(home, {0.f, -1.f}, kFloorReach, {Layers::Raft});
}

void CrewMember::StartWalking(WalkType walkType) {
  if (isDead) return;
  const auto home = GetCrewTargetPosition();
  // With nowhere to go it must still answer, or the battle would wait for it for ever.
  if (!home) return BattleManager::Instance().OnWalkEnded(*this);
  if (_WalkType != WalkType::SwapPosition && IsFilled(home->Position2D())) {
    GameManager::Log("<color=red> Possition isnt free.Try to find new position! </color>");
    return m_teamBuild->SetNewPosition(this);
  }

  anim->SetTrigger(CrewAnimation::Walk);
  anim->SetBool(CrewAnimation::IsWalking, true);
  _WalkType = walkType;
  m_LastPosition = Object().Position2D();
  _rig->SetType(driftshot::BodyType::Kinematic);
  _rig->SetVelocity(Vec2(0.f));
  _rig->SetSimulated(false);
  m_Collider->SetTrigger(true);
  canChangePosition = false;
  isWalking = true;
}

void CrewMember::StopWalking() {
  anim->SetBool(CrewAnimation::IsWalking, false);
  isWalking = false;
  canChangePosition = true;
  Object().SetLocalScale(m_LastDirection);
  m_Collider->SetTrigger(false);
  _rig->SetType(driftshot::BodyType::Dynamic);
  _rig->SetSimulated(true);
  _rig->SetFreezeX(true);
  if (IsPlayersClockRunning()) BattleControls().ShowZoomButton(true);
}

void CrewMember::SimulateWalking() {
  if (isDead || _WalkType == WalkType::Empty) return;
  const auto home = GetCrewTargetPosition();
  if (!home) return Arrive();
  if (m_NodePath.empty()) {
    GameManager::Log("<color=magenta> Problem with path finding.Teleport character to target position!!! </color>");
    Object().SetPosition(home->Position2D());
    return Arrive();
  }

  const Vec2 waypoint = m_NodePath.at(m_NodePathIndex);
  const Vec2 position = MoveTowards(Object().Position2D(), waypoint, kWalkingSpeed * Time::Delta());
  Object().SetPosition(position);
  FaceTravel();
  if (m_NodePathIndex > 0 && glm::distance(position, waypoint) <= kAtWaypoint) --m_NodePathIndex;
  if (m_NodePathIndex > 0 || glm::distance(position, m_NodePath.front()) > kAtHome) return;

  // It takes the last step onto the point rather than stopping as soon as it is within reach of it. The marker sits a
  // little above the point, so a stop up to a reach short of it is often further than a reach from the marker: the
  // member would count as out of position, and the player would watch it walk home again at the next turn, and the
  // next, for no reason that can be seen.
  Object().SetPosition(m_NodePath.front());
  Arrive();
}

void CrewMember::FaceTravel() {
  // Climbing straight up moves x by rounding errors, which must not spin it round.
  constexpr float kLeastStep = 1e-3f;
  const float step = Object().Position2D().x - m_LastPosition.x;
  if (std::abs(step) < kLeastStep) return;

  const bool isForward = (step > 0.f) == (m_TeamIndex == kPlayerSide);
  Object().SetLocalScale(Vec3(isForward ? 1.f : -1.f, 1.f, 1.f));
  m_LastPosition = Object().Position2D();
}

void CrewMember::Arrive() {
  const WalkType purpose = std::exchange(_WalkType, WalkType::Empty);
  m_NodePath.clear();
  m_NodePathIndex = 0;
  StopWalking();

  if (purpose == WalkType::SwapPosition) {
    ResumeTurnAfterSwap();
  } else if (purpose == WalkType::MoveToNewPositionAI) {
    GameManager::Log("ShootAI");
    if (MayActForItsSide()) AiShoot();
  } else {
    BattleManager::Instance().OnWalkEnded(*this);
  }
}

void CrewMember::ResumeTurnAfterSwap() {
  RestoreControls();
  ControllPlayerState(true);
  GameManager::Instance().Eventmanager->TriggerEvent(Notices::WaitToFinishWalk);
}

void CrewMember::AbandonWalk() {
  isWalking = false;
  _rig->SetType(driftshot::BodyType::Dynamic);
  _rig->SetSimulated(true);
  if (_WalkType == WalkType::SwapPosition) RestoreControls();
}

Ref<SceneObject> CrewMember::PieceBeside(float side) const {
  const Hit hit = Physics::Raycast(Object().Position2D(), {side, 0.f}, kAxeReach, {Layers::Raft});
  return hit ? Ref<SceneObject>(hit.collider->Object()) : nullptr;
}

void CrewMember::FrontRaycast() {
  BattleControls().ShowAxeButton(PieceBeside(Forward()) && !BattleManager::Instance().State().ControllerAllCrew);
}

void CrewMember::DestroyFrontPiece() {
  if (const auto piece = PieceBeside(Forward())) StartRoutine(ChopPiece(piece, true));
}

bool CrewMember::DestroyRaftPieces() {
  const auto piece = PieceBeside(1.f) ? PieceBeside(1.f) : PieceBeside(-1.f);
  if (piece) StartRoutine(ChopPiece(piece, false));
  return static_cast<bool>(piece);
}

Routine CrewMember::ChopPiece(Ref<SceneObject> piece, bool turnGoesOn) {
  BattleManager::Instance().SetAttackState(false);
  if (Career::IsTutorialFinished()) {
    CrewLinks::SelectWeapon();
    CrewLinks::ShowBottomButtons(false);
  }
  DropWeapon();
  PickAxe->SetActive(true);
  anim->SetTrigger(CrewAnimation::Axe);
  co_await Seconds(kAxeWindUp);

  SoundManager::Instance().PlayGivenSound(AudioClip("Sound/Battle/Axe"));
  if (const auto raft = piece ? piece->Get<Raft>() : nullptr) raft->SetDamage(raft->maxHp, true);
  co_await Seconds(kAxeFollowThrough);
  PickAxe->SetActive(false);
  co_await Seconds(kAxePutAway);

  SpawnWeapon();
  // The clock may have run out during the swing, and the buttons are then not the player's to use.
  if (!turnGoesOn || !BattleManager::Instance().IsPlayersTurn()) co_return;
  if (Career::IsTutorialFinished()) {
    BattleControls().UpdateActionButtonBackground();
    CrewLinks::ShowBottomButtons(true);
  }
  BattleManager::Instance().SetAttackState(true);
}

}  // namespace driftshot
