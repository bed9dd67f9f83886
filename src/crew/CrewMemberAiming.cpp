/*
 * Turns pointer input into a pull on a rubber band and the release into a shot or a refusal. While
 * aimState is set, AimingUpdate measures the pull from clickPosition, poses the arm, sets
 * ShootPower and refreshes the preview. StopAiming then reads canFire to decide whether
 * FirePlayerShots runs. EndDrag closes both a released and a forgotten drag, so the band, the tint
 * and the zoom button are reset together.
 */
#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/MatchLessons.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/singletons/Provided.hpp"
#include "core/tools/GetCalc.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/aiming/AimRules.hpp"
#include "crew/aiming/RubberBand.hpp"
#include "crew/weapons/Weapon.hpp"
#include "crew/weapons/WeaponTrajectory.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

namespace driftshot {
namespace {

constexpr float kBandScale = 2.f;
constexpr float kCentringDelay = 1.f;

// In percent of the screen.
constexpr float kSideMargin = 15.f;
constexpr float kTopAndBottomMargin = 25.f;

}  // namespace

// The order matters on the release frame: StopAiming clears aimState through EndDrag, so no
// further update moves the arm after the shot.
void CrewMember::Controls() {
  if (Input::PointerDown() && !BattleControls().IsUnderPointer()) StartAiming();
  if (Input::PointerUp()) StopAiming();
  if (aimState) AimingUpdate(Input::PointerPosition());
}

void CrewMember::DropForgottenDrag() {
  // The press that opens a window starts a drag too, and the window then hides its release.
  if (!aimState || Input::PointerHeld()) return;
  // Cleared first, so that a later pointer release cannot fire on the permission of this lost
  // drag.
  canFire = false;
  HideAimGuides();
  EndDrag();
}

void CrewMember::StartAiming() {
  BattleControls().ShowZoomButton(false);
  // A centring still pending from the last shot would level the arm in the middle of the new pull.
  m_SetAimToCenter.Stop();
  HoldWeapon();
  ShootPower = BattleManager::GetMinShotPower();
  clickPosition = _cam->ScreenToWorld(Input::PointerPosition());

  if (aimDragClone) aimDragClone->Destroy();
  aimDragClone = _aim.aimDragTemplate.Instantiate({.position = clickPosition});
  aimDragClone->SetLocalScale(kBandScale);
  const auto band = aimDragClone->Get<RubberBand>();
  band->InitRubberBand(Ref<CrewMember>(this));

  _events.onStartAiming.Invoke();
  if (!Career::IsTutorialFinished()) Provided<MatchLessons>().SetRubberBand(band);
}

void CrewMember::AimingUpdate(Vec2 screenPosition) {
  const Vec2 finger = _cam->ScreenToWorld(screenPosition);
  const Vec2 drag = finger - clickPosition;
  const float pose = TurnFor(drag.y);
  // Without vertical movement the last pose stays, so a bare press does not move the arm.
  if (drag.y != 0.f) SetAimPose(pose);

  // The player's side pulls left, the other side right. After a press at x 5, a player's finger at
  // x 3 gives -2 and counts, while one back at x 5 gives 0 and takes the permission to fire away.
  const bool pullsBack = BattleManager::Instance().State().TeamRound == kPlayerSide ? drag.x < 0.f : drag.x > 0.f;
  if (pullsBack) {
    PlayerAim(finger);
  } else {
    canFire = false;
  }
  HoldWeapon();
  // Must run before IsAimBlocked, which asks the muzzle and the trajectory that this brings up to
  // date.
  PreviewShot();
  m_Helper->AimColor(pullsBack && IsAimBlocked());
}

void CrewMember::PlayerAim(Vec2 dragPosition) {
  const float length = glm::distance(dragPosition, clickPosition);
  // One share drives both power and zoom. With limits of 10 and 20, a share of 0.25 gives a power
  // of 12.5.
  const float share = PowerShareOfDrag(length, BattleManager::GetMaxAimDragDis());
  ShootPower = Lerp(BattleManager::GetMinShotPower(), BattleManager::GetMaxShotPower(), share);
  MainCameraController::Instance().SetZoom(share);

  if (!ArmFor(length)) return;
  if (canFire) {
    ShowAimGuide();
  } else {
    HideAimGuides();
  }
}

void CrewMember::ShowAimGuide() {
  const WeaponAbility ability = ShotAbility();
  m_Helper->MachineGunCone->SetActive(ability == WeaponAbility::MachineGun);
  m_Helper->LazerGunAim->SetActive(ability == WeaponAbility::Laser);
  m_Helper->AimDotsParent->SetActive(ability != WeaponAbility::MachineGun && ability != WeaponAbility::Laser);
  // The ghost dots stay on for a laser too, since UpdateLazerAim copies the laser's dots into
  // them.
  m_Helper->GhostAimDotsParent->SetActive(ability != WeaponAbility::MachineGun);
}

void CrewMember::HideAimGuides() {
  const CrewMemberHelper& helper = *m_Helper;
  for (const auto guide :
       {helper.MachineGunCone, helper.LazerGunAim, helper.AimDotsParent, helper.GhostAimDotsParent}) {
    guide->SetActive(false);
  }
}

bool CrewMember::IsAimBlocked() const {
  const WeaponAbility ability = ShotAbility();
  const bool fliesStraight = ability == WeaponAbility::Laser || ability == WeaponAbility::MachineGun;
  return fliesStraight ? LaserRayState() : _WeaponTrajectory->HitOwnState();
}

void CrewMember::PreviewShot() {
  const auto muzzle = Muzzle();
  if (!muzzle) return;
  // The arm is posed later in the frame. Doing it now keeps the probes, the dots and the shot on one line.
  anim->Advance(0.f);
  _WeaponTrajectory->ShotRadius = spawnedWeapon->Get<Weapon>()->ComingShotRadius(m_TeamIndex);
  _WeaponTrajectory->UpdateTrajectory(muzzle, ShootPower, Vec2(0.f));
}

// Runs on a pointer release even when no drag is open, hence the checks on aimDragClone.
void CrewMember::StopAiming() {
  if (!Career::IsTutorialFinished() && aimDragClone) {
    Provided<MatchLessons>().OnAimStopCheck(aimDragClone->Get<RubberBand>()->GetPower(), angle);
  }
  if (canFire && !BattleManager::Instance().State().LockedShooting) {
    FirePlayerShots();
    // The dots are left to FireProjectile, which hides them after making the ghost copy.
    m_Helper->MachineGunCone->SetActive(false);
    m_Helper->LazerGunAim->SetActive(false);
  } else {
    canFire = false;
    HideAimGuides();
    // A new player cannot tell a release that fires nothing from one that went unnoticed.
    if (!Career::IsTutorialFinished() && aimDragClone) Provided<MatchLessons>().OnAimRefused();
  }
  EndDrag();
}

void CrewMember::EndDrag() {
  if (aimDragClone) aimDragClone->Destroy();
  m_Helper->AimColor(false);
  aimState = false;
  BattleControls().ShowZoomButton(true);
}

void CrewMember::TimeEnded() {
  StopAiShooting();
  Drop();
  if (aimDragClone) aimDragClone->Destroy();
  HideAimGuides();
  CentreAimSoon();
}

void CrewMember::SetAimPose(float pose) {
  aimPosition = pose;
  anim->SetFloat(CrewAnimation::AimPosition, pose);
}

void CrewMember::ResetAimToCenter() {
  SetAimPose(kLevelPose);
  if (aimDragClone) aimDragClone->Destroy();
}

void CrewMember::CentreAimSoon() {
  // Stopping the old routine restarts the wait. Projectiles leaving at 0 and 0.4 seconds level the
  // arm at 1.4, not between them.
  m_SetAimToCenter.Stop();
  m_SetAimToCenter = StartRoutine(SetAimToCenter());
}

Routine CrewMember::SetAimToCenter() {
  co_await Seconds(kCentringDelay);
  // Only the animator is levelled; aimPosition keeps the last aimed pose.
  anim->SetFloat(CrewAnimation::AimPosition, kLevelPose);
}

bool CrewMember::GetScreenAimBounds(Vec2 screenPosition) {
  return GetCalc::GetScreenAimBounds(screenPosition, kTopAndBottomMargin, kTopAndBottomMargin, kSideMargin,
                                     kSideMargin);
}

}  // namespace driftshot
