#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "crew/aiming/AiRules.hpp"
#include "crew/aiming/AimRules.hpp"
#include "crew/weapons/WeaponTrajectory.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/design/TemplateList.hpp"
#include "effects/placement/MU_Raycast.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/scene/Builder.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

/// The bounds of a random draw.
struct Between {
  float Draw() const { return Random::Range(least, most); }

  float least;
  float most;
};

constexpr Between kThinkingTime{0.15f, 0.35f};
constexpr float kSteadyingTime = 0.25f;

constexpr float kTargetRadius = 0.3f;
constexpr float kTargetLingers = 1.f;
constexpr Between kBarrelLift{0.5f, 2.5f};

constexpr Between kSweepStep{0.0075f, 0.01f};
constexpr int kFeintChance = 50;
constexpr float kFeintPose = 0.3f;
constexpr Between kPauseBeforeFeint{0.05f, 0.15f};
constexpr Between kFeintStep{0.004f, 0.007f};
constexpr Between kPauseInFeint{0.15f, 0.3f};
constexpr Between kReturnStep{0.005f, 0.009f};
/// The moves of a feint come ever more slowly, by this much each, until they are as slow as a sweep's.
constexpr float kFeintSlowing = 0.0005f;

constexpr int kHighArc = 2;
/// The axe's whole swing, with the weapon back in hand.
constexpr float kChoppingTime = 1.1f;
/// From the feet to the nearest edge of a piece that the axe can still hit, above or ahead.
constexpr float kAxeReach = 1.5f;

/// How far apart the poses are that it tries when its arcs are blocked: about a degree.
constexpr float kPoseTrialStep = 0.01f;
/// Into how many equal turns a machine gun's spread is cut, each way from its line of fire, to follow its rounds: the
/// straight probes of neighbouring turns still touch at their far end.
constexpr int kSpreadTrials = 2;

constexpr float kFirstPower = 5.f;
constexpr float kPowerStep = 0.25f;
constexpr float kPowerTrialTime = 0.01f;

}  // namespace

void CrewMember::AiShoot() {
  SetCrewTargetPosition(Object().Position2D());
  StopAiShooting();
  m_SimulateAiShooting = StartRoutine(SimulateAiShooting());
}

void CrewMember::StopAiShooting() {
  m_SimulateAiShooting.Stop();
  if (m_AiTarget) std::exchange(m_AiTarget, nullptr)->Destroy();
}

Routine CrewMember::SimulateAiShooting() {
  _WeaponTrajectory->Object().SetActive(true);
  m_SetAimToCenter.Stop();
  CancelCalls(this, kHideWeaponCall);
  Wait thinking = Career::IsTutorialFinished() ? RealSeconds(kThinkingTime.Draw()) : EndOfFrame();
  co_await thinking;

  HoldWeapon();
  const bool atBarrel = static_cast<bool>(BattleManager::Instance().State().m_BarrelLeft);
  if (!PlaceAiTarget()) co_return;
  if (ShotAbility() == WeaponAbility::Laser) {
    const LaserAim& aim = LaserAimFrom(Object().Position2D().y);
    GameManager::Log(aim.logLine);
    AI_TeamControl(Random::Range(aim.highestPose, aim.lowestPose));
  } else {
    const int arc = atBarrel ? kHighArc : FirstFreeArc();
    co_await SweepAim(kAimSweeps.at(arc));
    // The probe's rays leave from the feet and the shot from the hand, so an arc that the dots would show red tries
    // the others before it is fired.
    for (int other = 0; other < std::ssize(kAimSweeps) && IsAimBlockedNow(); ++other) {
      if (other != arc) co_await SweepAim(kAimSweeps.at(other));
    }
    // What is in the way may be out of the probe's sight, above or ahead; some other pose of the arm may pass it.
    if (IsAimBlockedNow()) TurnToClearPose();
    // Failing that, the piece in the way goes, and it aims once more.
    if (IsAimBlockedNow() && ChopWhatIsInTheWay()) {
      co_await Seconds(kChoppingTime);
      HoldWeapon();
      co_await SweepAim(kAimSweeps.at(arc));
      if (IsAimBlockedNow()) TurnToClearPose();
    }
    // Its own side is in the way of whatever it does here: it does not fire, and a mate shoots instead.
    if (IsAimBlockedNow()) {
      std::exchange(m_AiTarget, nullptr)->Destroy();
      _WeaponTrajectory->Object().SetActive(false);
      if (MayActForItsSide()) BattleManager::Instance().PassBlockedAiShot();
      co_return;
    }
  }

  GameManager::Log("Start shooting!!!");
  co_await RealSeconds(kSteadyingTime);
  // It aims in real time, but must not fire behind the pause menu.
  while (Time::Scale() == 0.f) co_await NextFrame();
  if (MayActForItsSide()) FireAiShots(0.f);
  m_AiTarget->DestroyAfter(kTargetLingers);
  _WeaponTrajectory->Object().SetActive(false);
}

bool CrewMember::PlaceAiTarget() {
  BattleManager& battle = BattleManager::Instance();
  Vec2 spot{0.f};
  if (const auto barrel = battle.State().m_BarrelLeft) {
    barrel->Translate({0.f, kBarrelLift.Draw()});
    spot = barrel->Position2D();
  } else if (const auto victim = battle.GetAiTarget(m_TeamIndex)) {
    const float spread = AimSpread(battle.State().AI_Difficulty, Career::FinishedMatches(), Career::Level());
    spot = victim->Position2D() + Vec2(Random::Range(-spread, spread), 0.f);
  } else {
    return false;
  }
  if (const Ref<SceneObject> scripted = battle.State().FixedHitPosition) {
    battle.SetFixedHitPosition(nullptr);
    spot = scripted->Position2D();
  }

  m_AiTarget = Build("OpponentTarget")
                   .Layer(Layers::TargetAI)
                   .With<CircleCollider>({.radius = kTargetRadius, .isTrigger = true})
                   .Spawn({.position = spot});
  return true;
}

Ref<SceneObject> CrewMember::OwnPieceInTheWay() const {
  for (const Ref<Collider> blocker : _WeaponTrajectory->InTheWay()) {
    const Ref<Raft> piece = blocker->Object().Get<Raft>();
    if (!piece || piece->IsHull() || piece->TeamIndex != m_TeamIndex) continue;
    const Vec2 feet = Object().Position2D();
    if (glm::distance(blocker->ClosestPoint(feet), feet) <= kAxeReach) return piece->Object();
  }
  return nullptr;
}

bool CrewMember::IsAimBlockedNow() const {
  if (!Muzzle()) return false;
  if (ShotAbility() != WeaponAbility::MachineGun) return IsAimBlocked();
  // Each round of the burst leaves turned at random within the spread, and none of them may strike its own side.
  const float spread = BattleManager::Instance().GetMachineGunAngle();
  for (int trial = -kSpreadTrials; trial <= kSpreadTrials; ++trial) {
    if (LaserRayState(spread * static_cast<float>(trial) / kSpreadTrials)) return true;
  }
  return false;
}

bool CrewMember::TurnToClearPose() {
  // Where no pose lets the whole of a machine gun's burst by, a burst that goes all the same, as in a team attack, had
  // better leave along a clear line of fire.
  return TurnToPoseWhere(&CrewMember::IsAimBlockedNow) ||
         (ShotAbility() == WeaponAbility::MachineGun && TurnToPoseWhere(&CrewMember::IsAimBlocked));
}

bool CrewMember::TurnToPoseWhere(bool (CrewMember::*blocked)() const) {
  const float held = anim->GetFloat(CrewAnimation::AimPosition);
  for (float offset = kPoseTrialStep; offset <= kLevelPose; offset += kPoseTrialStep) {
    for (const float pose : {held - offset, held + offset}) {
      if (pose < 0.f || pose > kLevelPose) continue;
      AI_TeamControl(pose);
      PreviewShot();
      if (!(this->*blocked)()) return true;
    }
  }
  AI_TeamControl(held);
  PreviewShot();
  return false;
}

bool CrewMember::ChopWhatIsInTheWay() {
  Ref<SceneObject> piece = PieceBeside(m_TeamIndex == kPlayerSide ? 1.f : -1.f);
  if (!piece) piece = OwnPieceInTheWay();
  if (piece) StartRoutine(ChopPiece(piece, false));
  return static_cast<bool>(piece);
}

int CrewMember::FirstFreeArc() const {
  const auto probe = CrewLinks::Templates().AI_ShootRaycast.Instantiate({.position = Object().Position2D()});
  const auto rays =
      probe->Child(BattleManager::Instance().State().TeamRound == kPlayerSide ? 1 : 0)->GetAllInChildren<MU_Raycast>();
  probe->Destroy();
  const auto free = std::ranges::find_if(rays, [](Ref<MU_Raycast> ray) { return !ray->GetRaycastHitStatus(); });
  return free == rays.end() ? 0 : static_cast<int>(free - rays.begin());
}

Routine CrewMember::SweepAim(AimSweep sweep) {
  GameManager::Log(sweep.logLine);
  AI_TeamControl(kLevelPose);
  co_await SwingArm(sweep.endPose, kSweepStep.Draw(), sweep.wait);
  if (sweep.feints && Random::Range(0, 100) < kFeintChance) co_await Feint();
  co_await SearchPower(sweep.powerCap);
}

Routine CrewMember::Feint() {
  co_await RealSeconds(kPauseBeforeFeint.Draw());
  co_await SwingArm(kFeintPose, kFeintStep.Draw(), 0.f);
  co_await RealSeconds(kPauseInFeint.Draw());
  co_await SwingArm(AI_ShootHighAngle.endPose, kReturnStep.Draw(), 0.f);
}

Routine CrewMember::SwingArm(float to, float step, float wait) {
  float pose = anim->GetFloat(CrewAnimation::AimPosition);
  const float way = to < pose ? -1.f : 1.f;
  while ((to - pose) * way > 0.f) {
    co_await RealSeconds(wait);
    pose += way * step;
    AI_TeamControl(pose);
    MainCameraController::Instance().SetZoom(InverseLerp(kLevelPose, 0.f, pose));
    if (wait < AI_ShootHighAngle.wait) wait += kFeintSlowing;
  }
}

Routine CrewMember::SearchPower(float cap) {
  ShootPower = kFirstPower;
  while (ShootPower < cap) {
    co_await RealSeconds(kPowerTrialTime);
    ShootPower = std::min(ShootPower + kPowerStep, cap);
    PreviewShot();
    if (Muzzle() && _WeaponTrajectory->TargetAI()) break;
  }
}

void CrewMember::AI_TeamControl(float fixedAimAngle) { anim->SetFloat(CrewAnimation::AimPosition, fixedAimAngle); }

void CrewMember::AI_TeamAttack(float fixedShotPower, int /*teamIndex*/) {
  m_SetAimToCenter.Stop();
  aimState = true;
  anim->SetBool(CrewAnimation::WeaponState, true);
  // The whole crew raises its arms together, but each one lifts its own over what is in its way.
  ShootPower = fixedShotPower;
  PreviewShot();
  if (IsAimBlockedNow()) TurnToClearPose();
  FireAiShots(fixedShotPower);
}

}  // namespace driftshot
