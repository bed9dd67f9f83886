/*
 * Runs a duel of volleys in which the two sides take turns until the opponent has no crew left.
 * CanAttack opens a turn; PlayerControllers or SimulateAiAttack then sets the power and the aim,
 * and Shoot launches one ball for each living member. FixedUpdate waits for those balls to be gone
 * and schedules ChangeRound, which hands the turn over. The camera moves all the while towards
 * CameraTarget and m_CamZoom, which the other steps merely set.
 */
#include "battle/pyramid/PyramidWarManager.hpp"

#include "battle/Sides.hpp"
#include "battle/pyramid/ProjectilePyramidWar.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/CrewSkins.hpp"
#include "crew/aiming/RubberBand.hpp"
#include "crew/weapons/WeaponTrajectory.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

namespace driftshot {
namespace {

constexpr float kShortestDrag = 0.5f;
constexpr float kLongestDrag = 4.f;
constexpr float kMarkerScale = 2.f;
constexpr float kPlayerDamage = 120.f;

/// Of the opponent's first volley, its second, and all the later ones.
constexpr std::array kAiPowers{10.f, 10.5f, 11.5f};
constexpr float kAiThinkingSeconds = 0.5f;
constexpr float kAiSweepStep = 0.015f;
constexpr float kAiSweepStepSeconds = 0.025f;

constexpr float kCloseZoom = 7.75f;
constexpr float kFirstAimZoom = 9.f;
constexpr float kFullAimZoom = 12.f;
constexpr float kZoomRate = 2.f;
/// The camera's speed, as a share of the volley's.
constexpr float kGlidePace = 0.9f;
constexpr float kHomeGlidePower = 25.f;

constexpr float kPauseAfterVolley = 1.5f;
constexpr float kPauseBeforeWin = 1.f;

}  // namespace

void PyramidWarManager::OnStart() {
  for (const int side : kBothSides) {
    for (const Ref<CrewMember>& member : Living(side)) {
      member->SetCharacterSprites(CrewSkinIds().at(member->_PyramidWarTab.SkinIndex));
      if (side == kOpponentSide) member->IsAi();
      member->ControllPlayerState(side == kPlayerSide);
      member->SpawnPyramidWeapons();
    }
  }
  m_CamPosition = _Cam->Object().Position2D();
  m_CamZoom = _Cam->OrthographicSize();
  CameraTarget = RaftPivots.at(TeamRound);
  CanAttack = true;
}

std::vector<Ref<CrewMember>> PyramidWarManager::Living(int side) const {
  std::vector<Ref<CrewMember>> crew = _Teams.at(side).CrewMembers;
  // Members may be gone or just out of health, and both are left out. The list is a fresh copy, so
  // callers can loop over it while the team itself changes.
  std::erase_if(crew, [](const Ref<CrewMember>& member) { return !member || member->health <= 0.f; });
  return crew;
}

void PyramidWarManager::Update() {
  if (GameIsOver || !CanAttack) return;
  TeamRound == kPlayerSide ? PlayerControllers() : AiControllers();
}

void PyramidWarManager::PlayerControllers() {
  const Vec2 finger = _Cam->ScreenToWorld(Input::PointerPosition());
  if (Input::PointerDown()) {
    m_ClickPosition = finger;
    m_AimDragClone = AimMarker.Instantiate({.position = finger});
    m_AimDragClone->SetLocalScale(kMarkerScale);
    m_AimDragClone->Get<RubberBand>()->InitRubberBand(Ref(this));
  }
  // Without a marker no drag began in this turn. A finger that was already down when the turn
  // opened is thus ignored until it presses again.
  if (!m_AimDragClone) return;

  if (Input::PointerUp()) {
    m_AimDragClone->Destroy();
    // Fires with the power and pose of the last frame in which the finger was held.
    Shoot();
    CanAttack = false;
  } else if (Input::PointerHeld()) {
    // Drags up to 0.5 give 0, and those of 4 or more give 1. A drag of 2.25 gives 0.5, so the
    // power lies midway between its limits and the zoom is 10.5.
    PlayerControlValue = InverseLerp(kShortestDrag, kLongestDrag, glm::distance(m_ClickPosition, finger));
    ShootPower = Lerp(PowerMin, PowerMax, PlayerControlValue);
    m_CamZoom = Lerp(kFirstAimZoom, kFullAimZoom, PlayerControlValue);
    AimCrew();
  }
}

void PyramidWarManager::AiControllers() {
  const std::vector<Ref<CrewMember>> crew = Living(kOpponentSide);
  // Closed before the routine starts, or Update would start another one in the next frame.
  CanAttack = false;
  if (crew.empty()) return Celebrate();

  for (const Ref<CrewMember>& member : crew) member->ControllPlayerState(true);
  StartRoutine(SimulateAiAttack());
}

Routine PyramidWarManager::SimulateAiAttack() {
  co_await Seconds(kAiThinkingSeconds);
  // RoundCOunter is 0 for the first volley, and from 2 on the last power is kept.
  ShootPower = kAiPowers[std::min<std::size_t>(RoundCOunter, kAiPowers.size() - 1)];
  // The power is fixed by now; the sweep moves only the pose, the dots and the zoom. It takes 67
  // steps of 0.025 s, so about 1.7 s.
  for (PlayerControlValue = 0.f; PlayerControlValue < 1.f;) {
    PlayerControlValue += kAiSweepStep;
    AimCrew();
    m_CamZoom = Lerp(kCloseZoom, kFullAimZoom, PlayerControlValue);
    co_await Seconds(kAiSweepStepSeconds);
  }
  ++RoundCOunter;
  Shoot();
}

void PyramidWarManager::AimCrew() const {
  for (const Ref<CrewMember>& member : Living(TeamRound)) {
    member->anim->SetFloat(CrewAnimation::AimPosition, Lerp(kLevelPose, 0.f, PlayerControlValue));
    member->_WeaponTrajectory->UpdateTrajectory(member->Muzzle(), ShootPower, Vec2(0.f));
    member->ShootPower = ShootPower;
    member->GetHelper()->AimDotsParent->SetActive(true);
  }
}

void PyramidWarManager::Shoot() {
  m_ProjectilesArray.clear();
  for (const Ref<CrewMember>& member : Living(TeamRound)) {
    member->GetHelper()->AimDotsParent->SetActive(false);
    const SceneObject& muzzle = *member->Muzzle();
    const Template& kind = Projectiles.at(member->_PyramidWarTab.WeaponIndex);
    // The ball takes over the muzzle's angle, and InitProjectile launches it along that, so the
    // pose set by AimCrew has to be in place by now.
    m_ProjectilesArray.push_back(kind.Instantiate({.position = muzzle.Position2D(), .angle = muzzle.Angle()}));

    ProjectilePyramidWar& shot = *m_ProjectilesArray.back()->Get<ProjectilePyramidWar>();
    shot.InitProjectile(this, TeamRound, ShootPower);
    // The opponent's balls keep the damage of their template.
    if (TeamRound == kPlayerSide) shot.Damage = kPlayerDamage;
  }
  m_Shoot = true;
  CameraTarget = RaftPivots.at(OtherSide(TeamRound));
}

void PyramidWarManager::OnHitTarget() { m_CamZoom = kCloseZoom; }

void PyramidWarManager::FixedUpdate() {
  CameraController();
  // Relies on a Ref turning empty when its object is destroyed. As each ball has a longest life,
  // one that never hits anything cannot hold up the turn.
  if (!m_Shoot || std::ranges::any_of(m_ProjectilesArray, [](const Ref<SceneObject>& shot) { return !!shot; })) return;
  // Cleared first, so that the change of turn is scheduled once and not again in every step of the
  // pause.
  m_Shoot = false;
  After(kPauseAfterVolley, [this] { ChangeRound(); });
}

void PyramidWarManager::CameraController() {
  SceneObject& rig = _Cam->Object();
  // Follows the target in x only; the height stays as it was at the start.
  m_CamPosition.x = CameraTarget->Position().x;
  // The last volley's power also sets the camera's pace: a power of 10 moves it at 9 units a
  // second.
  rig.SetPosition(MoveTowards(rig.Position2D(), m_CamPosition, ShootPower * kGlidePace * Time::Delta()));
  _Cam->SetOrthographicSize(Lerp(_Cam->OrthographicSize(), m_CamZoom, kZoomRate * Time::Delta()));
}

void PyramidWarManager::ChangeRound() {
  // Must come before TeamRound changes, as it levels the crew that has just fired.
  for (const Ref<CrewMember>& member : Living(TeamRound))
    member->anim->SetFloat(CrewAnimation::AimPosition, kLevelPose);
  TeamRound = OtherSide(TeamRound);
  CanAttack = true;
}

void PyramidWarManager::Celebrate() {
  GameIsOver = true;
  // No volley follows; this only sets the pace at which the camera glides back to the player's
  // raft.
  ShootPower = kHomeGlidePower;
  CameraTarget = RaftPivots[kPlayerSide];
  for (const Ref<CrewMember>& member : Living(kPlayerSide)) member->SetWinAnimation(Random::Value());
  After(kPauseBeforeWin, [this] { Win(); });
}

void PyramidWarManager::Win() {
  _Animator->SetTrigger("Win");
  _Animator->SetBool("Winner", true);
}

}  // namespace driftshot
