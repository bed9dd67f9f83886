/*
 * Moves and zooms the battle camera towards the target and size held in _Telemetry, a little in
 * each fixed step. The camera state decides what happens on arrival: the opening goes from a zoom
 * on one raft to a flight to the other, whose side then begins, and EndFlyOver restores the speeds
 * and shows the controls. SetTarget is the usual way to change the view during play. A team attack
 * is filmed by a tween instead, while FixedUpdate stands aside. Update separately runs the short
 * slowing of time on impact.
 */
#include "battle/MainCameraController.hpp"
#include "battle/MatchLessons.hpp"
#include "core/singletons/Provided.hpp"

#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "battle/setup/MatchSetUp.hpp"
#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/timing/Tween.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kDepth = -10.f;
/// It has arrived, or finished zooming, when it is this close.
constexpr float kCloseEnough = 0.1f;
constexpr float kFollowSpeed = 9.f;
constexpr float kTravelSpeed = 5.f;
constexpr float kOpeningSize = 9.f;
/// How far above the middle a followed ball flies, as a share of half the view's height. The camera looks that much
/// below the ball, so that the rafts stay clear of the controls until it is high, and are back in place as it lands.
constexpr float kBallAboveMiddle = 0.45f;
/// The highest a followed ball may fly in view, as a share of half the view's height above the middle: clear of the
/// top bar.
constexpr float kBallBelowTop = 0.55f;

/// How low it hangs, and how near and far it zooms.
struct Framing {
  float lowest;
  float nearest;
  float farthest;
};
constexpr Framing kUsualRaft{1.4f, 4.2f, 6.75f};
constexpr Framing kLargeRaft{2.f, 5.5f, 7.8f};
constexpr Framing kEnding{1.4f, 5.f, 7.5f};

/// A view from between the rafts.
struct Overview {
  float height;
  float size;
};
constexpr Overview kTeamAttackView{4.3f, 12.f};
constexpr Overview kBinoculars{4.3f, 9.8f};
constexpr Overview kBinocularsOnTablet{5.5f, 13.f};

// Leaves the side and upper boundaries alone. The clamp positions do not follow by themselves;
// FrameRaftOn works them out anew.
void Apply(const Framing& framing, MainCameraController::CameraSettins& settings) {
  settings.Y_MinBoundary = framing.lowest;
  settings.MinZoomSize = framing.nearest;
  settings.MaxZoomSize = framing.farthest;
}

bool IsTeamAttackShot() { return BattleManager::Instance().State().m_ShotWithTeamAttack; }

}  // namespace

// The highest the camera may look with `foot` still above the covered strip at the bottom of the
// view. With the foot at -2, a half height of 5 and 0.3 covered, the result is -2 + 5 * 0.4 = 0:
// the view then begins at -5, its lowest 3 units are covered, and the foot sits right on the edge.
float HighestLookAbove(float foot, float halfHeight, float coveredShare) {
  return foot + halfHeight * (1.f - 2.f * coveredShare);
}

void MainCameraController::FixedUpdate() {
  // The tween of ShowBothRafts owns position and size during a team attack, and moving them here
  // as well would work against it.
  if (!m_CameraIsReady || _CameraState == CameraState::TeamAttackCamera) return;

  Camera& camera = *_CameraSettings.MainCamera;
  if (_Telemetry.Target) {
    Vec3 goal = _Telemetry.Target->Position();
    if (_CameraState == CameraState::FollowProjectile) {
      const float halfHeight = camera.OrthographicSize();
      goal.y -= kBallAboveMiddle * halfHeight;
      // The rafts stay in sight above the controls, unless that would lose the ball itself.
      const float clear = HighestLookAbove(m_RaftsFoot, halfHeight, BattleControls().CoveredShare());
      const float ballInView = _Telemetry.Target->Position().y - kBallBelowTop * halfHeight;
      // With a half height of 5, a clear height of 0 and a ball at 6, the goal is 3.75 and
      // ballInView is 3.25, so the camera looks at 3.25 and the ball flies 2.75 above the middle.
      // For a ball at 1 the goal of -1.25 is already the lowest and stands.
      goal.y = std::min(goal.y, std::max(clear, ballInView));
    }
    // Each step covers a share of the remaining way, so the camera slows down as it nears the goal
    // and arrival has to be judged with a tolerance.
    Object().SetPosition(Lerp(Object().Position(), Clamped(goal), kFixedStep * m_CameraSpeed));
    // Stays inside the target check, because HasArrived reads the target.
    CheckState();
  }
  // Runs without a target too, so the zoom still settles when the camera is at rest.
  camera.SetOrthographicSize(Lerp(camera.OrthographicSize(), _Telemetry.ZoomTarget, kFixedStep * m_CameraZoomSpeed));
}

// Both bounds have the same depth, so the camera keeps its distance whatever the depth of the
// target.
Vec3 MainCameraController::Clamped(Vec3 goal) const { return glm::clamp(goal, m_MinClampPosition, m_MaxClampPosition); }

bool MainCameraController::HasArrived() const {
  // Compares with the lowest height the camera may take, not with the target's own height, since a
  // raft below that boundary could otherwise never be reached.
  const Vec2 goal(_Telemetry.Target->Position().x, _CameraSettings.Y_MinBoundary);
  const Vec2 gap = glm::abs(goal - Object().Position2D());
  return gap.x < kCloseEnough && gap.y < kCloseEnough;
}

void MainCameraController::CheckState() {
  // On a usual raft, with a nearest size of 4.2, the opening zoom counts as done from 4.3 down.
  const bool zoomedIn = _CameraSettings.MainCamera->OrthographicSize() <= _CameraSettings.MinZoomSize + kCloseEnough;
  if (_CameraState == CameraState::GameStartZoomOpponent && zoomedIn) {
    // The raft shown first belongs to the side that does not begin.
    FlyToStartingSide(kPlayerSide);
  } else if (_CameraState == CameraState::GameStartZoomPlayer && zoomedIn) {
    FlyToStartingSide(kOpponentSide);
  } else if (HasArrived()) {
    OnArrived();
  }
}

void MainCameraController::OnArrived() {
  // Runs before the calls that report the arrival, since these may send the camera elsewhere and
  // clearing the target afterwards would undo that.
  const auto comeToRest = [this] {
    _CameraState = CameraState::Idle;
    _Telemetry.Target = nullptr;
  };
  switch (_CameraState) {
    case CameraState::GameStartGoToPlayer: return EndFlyOver(kPlayerSide);
    case CameraState::GameStartGoToEnemy: return EndFlyOver(kOpponentSide);
    case CameraState::ExplosiveBarrelHit: return comeToRest();
    case CameraState::MoveToRaft: comeToRest(); return BattleManager::Instance().OnReachRaft();
    case CameraState::MoveToRaftTutorial:
      comeToRest();
      // A task that a shot completes is left for OnCrewShoot, so that arriving does not complete
      // it too early.
      if (!Career::IsTutorialFinished() && !Provided<MatchLessons>().GetCurrentTaskCompleteOnShot()) {
        Provided<MatchLessons>().StepCompleted();
      }
      return GameManager::Instance().Eventmanager->TriggerEvent(Notices::TargetReached);
    default: return;
  }
}

Ref<SceneObject> MainCameraController::PivotOf(int side) const {
  return _CameraSettings._TeamBuild->_teams.at(side).RaftPivot;
}

void MainCameraController::SetZoomValues(const Raft& raft) {
  if (raft.raftSize == Raft::RaftSize::None) return;
  Apply(raft.raftSize == Raft::RaftSize::Large ? kLargeRaft : kUsualRaft, _CameraSettings);
}

void MainCameraController::FrameRaftOn(Ref<SceneObject> pivot) {
  // A raft that has sunk leaves the last framing in place.
  const Ref<Raft> raft = pivot->ChildCount() > 0 ? pivot->Child(0)->Get<Raft>() : nullptr;
  if (raft) SetZoomValues(*raft);
  // Worked out after SetZoomValues, which may have changed the lowest height.
  m_MinClampPosition = {-_CameraSettings.X_Boundarys, _CameraSettings.Y_MinBoundary, kDepth};
  m_MaxClampPosition = {_CameraSettings.X_Boundarys, _CameraSettings.Y_MaxBoundary, kDepth};
  _Telemetry.ZoomTarget = _CameraSettings.MinZoomSize;
}

void MainCameraController::SetupCamera() {
  // The usual speeds are put aside before they are halved for the opening, and EndFlyOver brings
  // them back.
  m_CameSpeedOrigin = m_CameraSpeed;
  m_CameraZoomSpeedOrigin = m_CameraZoomSpeed;
  m_CameraSpeed /= 2.f;

  // The tutorial has no flight: the camera starts at its nearest size on the player's raft.
  if (!Career::IsTutorialFinished()) {
    FrameRaftOn(PivotOf(kPlayerSide));
    _CameraSettings.MainCamera->SetOrthographicSize(_CameraSettings.MinZoomSize);
    Object().SetPosition(Clamped(PivotOf(kPlayerSide)->Position()));
  } else if (IsBossModeStored()) {
    // Showing the boss first means that the player begins.
    SetFirstZoom(kOpponentSide);
  } else {
    // Draws 0 or 1, the side shown first. In the lesson match the draw is ignored and the player's
    // raft is shown, so the opponent begins.
    const int drawn = Random::Range(0, 2);
    SetFirstZoom(Career::FinishedMatches() == kLessonMatch ? kPlayerSide : drawn);
  }
  // Set last, because FixedUpdate and Update do nothing until the view has been prepared.
  m_CameraIsReady = true;
}

void MainCameraController::SetFirstZoom(int first) {
  m_CameraZoomSpeed /= 2.f;
  _CameraState = first == kPlayerSide ? CameraState::GameStartZoomPlayer : CameraState::GameStartZoomOpponent;
  // Holds only for the opening zoom; FlyToStartingSide then sets the side that really begins.
  BattleManager::Instance().SetTeamRound(first);
  _Telemetry.Target = PivotOf(first);
  FrameRaftOn(_Telemetry.Target);
  // Starts wide, so that the zoom towards the nearest size set by FrameRaftOn can be seen.
  _CameraSettings.MainCamera->SetOrthographicSize(kOpeningSize);
  Object().SetPosition(Clamped(_Telemetry.Target->Position()));
}

void MainCameraController::FlyToStartingSide(int side) {
  _CameraState = side == kPlayerSide ? CameraState::GameStartGoToPlayer : CameraState::GameStartGoToEnemy;
  BattleManager::Instance().SetTeamRound(side);
  _Telemetry.Target = PivotOf(side);
  FrameRaftOn(_Telemetry.Target);
}

void MainCameraController::EndFlyOver(int startingSide) {
  _CameraState = CameraState::Idle;
  // Must follow the opening, as the halved speeds would otherwise last into the match.
  m_CameraSpeed = m_CameSpeedOrigin;
  m_CameraZoomSpeed = m_CameraZoomSpeedOrigin;

  BattleTopBar().TimerCanvasGroup(true);
  // The bottom buttons appear at once only for a player who begins.
  if (startingSide == kPlayerSide) BattleControls().UpdateBottomButtonsCanvasGroups(1.f, true, true);
  _CameraSettings._TeamBuild->CameraAnimationEnded();
  BattleControls().UpdateCanvasGroupsSettings(1.f, true, true);
  BattleManager::Instance().CheckCrewPositions();
  if (startingSide == kOpponentSide) TeamAttackAbility::Instance().UpdateBar(false, true);
}

void MainCameraController::SetTarget(Ref<SceneObject> target, CameraState state) {
  // The end of the match is final: no later call can pull the camera away.
  if (_CameraState == CameraState::GameEnded) return;
  if (state == CameraState::TeamAttackCamera) return ShowBothRafts();

  if (state != CameraState::FollowProjectile) {
    // Leaving the binoculars resets target and zoom to the raft whose turn it is, so it has to
    // happen before the new target is stored.
    if (m_BinocularZoomOut) StopBinocularsZoom();
    SpeedLineState(false);
  }
  // The opening zooms are started by SetFirstZoom, so here they change neither state nor target.
  if (state == CameraState::GameStartZoomOpponent || state == CameraState::GameStartZoomPlayer) return;

  // Ends a tween left over from ShowBothRafts, which would go on moving the camera against
  // FixedUpdate.
  KillTweens(this);
  _CameraState = state;
  if (state != CameraState::BinocularZoom) _Telemetry.Target = target;
  switch (state) {
    case CameraState::FollowProjectile:
      m_CameraSpeed = kFollowSpeed;
      // Measured once as the flight begins, so the search through all the pictures is not repeated
      // in each step.
      m_RaftsFoot = RaftsFoot();
      break;
    case CameraState::MoveToRaft: FrameRaftOn(target); [[fallthrough]];
    case CameraState::GameStartGoToPlayer:
    case CameraState::GameStartGoToEnemy: m_CameraSpeed = kTravelSpeed; break;
    case CameraState::GameEnded: Apply(kEnding, _CameraSettings); break;
    case CameraState::MoveToBoss: _Telemetry.ZoomTarget = _CameraSettings.MaxZoomSize; break;
    default: break;
  }
}

// The lowest point of both rafts. Each pivot counts by itself, so a side whose raft has sunk still
// gives a usable height and the starting maximum never comes back.
float MainCameraController::RaftsFoot() const {
  float foot = std::numeric_limits<float>::max();
  for (const int side : kBothSides) {
    const Ref<SceneObject> pivot = PivotOf(side);
    foot = std::min(foot, pivot->Position2D().y);
    const Ref<Raft> raft = pivot->ChildCount() > 0 ? pivot->Child(0)->Get<Raft>() : nullptr;
    if (!raft) continue;
    for (const Ref<SpriteRenderer>& picture : raft->Object().GetAllInChildren<SpriteRenderer>()) {
      foot = std::min(foot, picture->Bounds().min.y);
    }
  }
  return foot;
}

// Sets target and state directly, so unlike SetTarget it leaves the speed, the framing and any
// running tween as they are.
void MainCameraController::SetTargetTutorial(Ref<SceneObject> target) {
  _Telemetry.Target = target;
  _CameraState = CameraState::MoveToRaftTutorial;
}

void MainCameraController::ShowBothRafts() {
  constexpr float kSeconds = 0.5f;
  // The state is swapped and tested in one step, so a repeated call during the same attack does
  // not start the move again.
  if (std::exchange(_CameraState, CameraState::TeamAttackCamera) == CameraState::TeamAttackCamera) return;

  _Telemetry.Target = nullptr;
  const Ref<Camera> camera = _CameraSettings.MainCamera;
  // Tied to this object, which is how SetTarget can kill it. The position and the size change
  // together over the same half second.
  Sequence(this)
      .Append(TweenPosition(Object(), Vec3(0.f, kTeamAttackView.height, kDepth), kSeconds))
      .Join(TweenNumber(this, camera->OrthographicSize(), kTeamAttackView.size, kSeconds,
                        [camera](float size) { camera->SetOrthographicSize(size); }));
}

void MainCameraController::SetZoom(float value) {
  if (IsTeamAttackShot()) return;
  // A value of 1 gives the farthest view and 0 the nearest. On a usual raft 0.25 gives 6.75 - 0.75
  // * 2.55, about 4.84. It is stored even while the binoculars are out, so that
  // ResetBinocularZoomed can return to it.
  m_ShotZoomTarget = Lerp(_CameraSettings.MaxZoomSize, _CameraSettings.MinZoomSize, 1.f - value);
  if (!m_BinocularZoomOut) _Telemetry.ZoomTarget = m_ShotZoomTarget;
}

void MainCameraController::SetZoomManual(float size) {
  if (!IsTeamAttackShot()) _Telemetry.ZoomTarget = size;
}

void MainCameraController::StartBinocularsZoom() {
  // The match is waiting for an arrival, which a new target would never bring.
  if (_CameraState == CameraState::MoveToRaft || _CameraState == CameraState::MoveToRaftTutorial) return;

  const float aspect = _CameraSettings.MainCamera->Aspect();
  // A screen of 4:3, about 1.33, falls in this range and gets the higher and wider view.
  const Overview& view = aspect >= 1.2f && aspect <= 1.4f ? kBinocularsOnTablet : kBinoculars;
  // Built on first use and then kept; it is only a point for the camera to fly to.
  if (!m_BinocularObj) m_BinocularObj = Build("Binoculars").Spawn();
  m_BinocularObj->SetPosition(Vec3(0.f, view.height, kDepth));
  _Telemetry = {m_BinocularObj, view.size};
  m_BinocularZoomOut = true;
}

void MainCameraController::StopBinocularsZoom() {
  // Returns to the raft of the side whose turn it is, at the nearest size.
  _Telemetry = {PivotOf(BattleManager::Instance().State().TeamRound), _CameraSettings.MinZoomSize};
  m_BinocularZoomOut = false;
}

// Changes only the zoom and leaves the target alone, unlike StopBinocularsZoom, so a ball that is
// being followed stays followed.
void MainCameraController::ResetBinocularZoomed() {
  m_BinocularZoomOut = false;
  // A shot that nobody aimed has no zoom of its own.
  _Telemetry.ZoomTarget = std::max(m_ShotZoomTarget, _CameraSettings.MinZoomSize);
}

void MainCameraController::Shake() { PlayShake("BigShake"); }

void MainCameraController::ShakeLow() { PlayShake("SmallShake"); }

void MainCameraController::PlayShake(std::string_view clip) {
  // A team attack shot has its own view, which is not to be shaken.
  if (!IsTeamAttackShot()) _CameraSettings._Animation->Play(clip);
}

void MainCameraController::SpeedLineState(bool on) {
  SpeedLineEffect->Object().SetActive(on);
  if (on) SpeedLineEffect->Play();
}

// Ignored until the cooldown in Update is over, so hits in quick succession cannot keep time
// slowed. `startValue` is the time scale from which the recovery begins.
void MainCameraController::StartFreeze(float startValue) {
  if (m_FreezeEffectDelay) return;
  m_FreezeCounter = startValue;
  m_FreezeEffect = m_FreezeEffectDelay = true;
}

void MainCameraController::Update() {
  constexpr float kCooldownPace = 2.f;
  if (!m_CameraIsReady) return;
  if (m_FreezeEffect) RunFreeze();
  if (!m_FreezeEffectDelay) return;

  // Grows by 2 for each second of Time::Delta, so the next freeze is possible after half a second
  // of it.
  m_FreezeEffectDelayCounter += kCooldownPace * Time::Delta();
  if (m_FreezeEffectDelayCounter < 1.f) return;
  m_FreezeEffectDelayCounter = 0.f;
  m_FreezeEffectDelay = false;
}

void MainCameraController::RunFreeze() {
  constexpr float kRecoveryPace = 25.f;
  // Whatever has stopped time altogether will also start it again.
  if (Time::Scale() == 0.f) {
    // Gives up without touching the scale, so a pause is not lifted by the recovery.
    m_FreezeEffect = false;
    return;
  }
  // A frame of no length would freeze it for good.
  if (Time::Delta() == 0.f) return;

  // Starting at 0.2 with a frame of 0.016 seconds, the scale rises by 0.4 to 0.6 and reaches 1 in
  // the next frame of that length.
  m_FreezeCounter = std::min(1.f, m_FreezeCounter + kRecoveryPace * Time::Delta());
  m_FreezeEffect = m_FreezeCounter < 1.f;
  // Also runs in the frame that ends the freeze, so the scale finishes at exactly 1.
  Time::SetScale(m_FreezeCounter);
}

}  // namespace driftshot
