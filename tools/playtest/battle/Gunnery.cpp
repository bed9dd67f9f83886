/*
 * Turns a wanted shot into a finger drag, and tells whether the player may shoot. A target becomes
 * an angle and a power through the game's flight formula, these become a drag in world units by
 * searching the game's own drag rules, and the drag is played frame by frame through the tester.
 * The finger is still down when a hold returns, so the caller decides how to let go.
 */
#include "playtest/battle/Gunnery.hpp"

#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/aiming/AimRules.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"

namespace driftshot {
namespace {

/// Clear of the buttons and the crew, with room to pull back.
constexpr const char* kGrip = "78%,42%";
constexpr int kPullFrames = 12;
/// The camera zooms out under the finger, and the muzzle moves with the arm.
constexpr int kSettlingFrames = 14;
constexpr float kLongestTurn = 60.f;

/// Inverts a rule that only ever rises.
float Solve(float wanted, float low, float high, auto rule) {
  constexpr int kHalvings = 20;
  // Each pass halves the range, so 20 of them leave about a millionth of it. If the rule never
  // reaches the wanted value, the upper end comes back unchanged; if it starts above that value,
  // the result settles just over the lower end.
  for (int i = 0; i < kHalvings; ++i) (rule((low + high) / 2.f) < wanted ? low : high) = (low + high) / 2.f;
  return high;
}

/// The drag, in the world, that asks for an aim.
Vec2 DragFor(Aim aim) {
  const float fullLength = BattleManager::GetMaxAimDragDis();
  const float drop = Solve(aim.angle, -fullLength, fullLength, [](float down) { return AngleOfDrag(-down); });
  const float length =
      Solve(aim.power, 0.f, fullLength, [&](float pull) { return PowerShareOfDrag(pull, fullLength); });
  constexpr float kLeastPullBack = 0.1f;
  // The angle was solved from the drop alone and the power from the whole length, so the sideways
  // part follows from Pythagoras: length 5 and drop 3 give a pull of 4. A steep, weak aim can have
  // a drop longer than its length, and the inner max then keeps the root's argument from going
  // negative.
  return {-std::max(kLeastPullBack, std::sqrt(std::max(0.f, length * length - drop * drop))), -drop};
}

void Hold(Playtester& tester, const std::function<Aim()>& aim) {
  const Vec2 grip = tester.Locate(kGrip);
  tester.Press(grip);
  const Vec2 start = Camera::Main()->ScreenToWorld(grip);
  for (int frame = 1; frame <= kPullFrames + kSettlingFrames; ++frame) {
    // Aim and camera are read anew in each frame, so the finger follows both. The pull is half
    // done at frame 6 and complete from frame 12 on.
    const Vec2 finger = start + DragFor(aim()) * Clamp01(static_cast<float>(frame) / kPullFrames);
    tester.MoveTo(Camera::Main()->WorldToScreen(finger), 0.f);
  }
}

Aim AimFor(Vec2 target) {
  constexpr float kTopSpeed = BattleManager::GetMaxShotPower();
  const Ref<CrewMember> shooter = BattleManager::Instance().ActiveMember();
  if (!shooter || !shooter->Muzzle()) return {};

  const Vec2 way = target - shooter->Muzzle()->Position2D();
  const auto heightAtTarget = [&](float angle, float speed) {
    const Vec2 direction = DirectionAt(angle);
    // The time to cover the sideways distance comes first, then the height at that time, measured
    // from the muzzle.
    return PointPosition(way.x / (direction.x * speed), speed, Vec2(0.f), direction, Vec2(0.f)).y;
  };
  const WeaponAbility ability =
      CrewMember::ShootWithWeapon(kPlayerSide) ? shooter->GetHelper()->WeaponAbility : WeaponAbility::Normal;
  // The laser and the machine gun solve for the angle only and keep the default power.
  if (ability == WeaponAbility::Laser) return {AngleOf(way)};
  if (ability == WeaponAbility::MachineGun) {
    return {Solve(way.y, 0.f, kSteepestAim, [&](float angle) { return heightAtTarget(angle, kTopSpeed); })};
  }
  // Starting at 1 keeps the speed in the flight time's divisor above zero. A target out of reach
  // yields the top speed, and so a power of 1.
  const float speed = Solve(way.y, 1.f, kTopSpeed, [&](float power) { return heightAtTarget(kSteepestAim, power); });
  return {kSteepestAim, InverseLerp(BattleManager::GetMinShotPower(), kTopSpeed, speed)};
}

}  // namespace

bool IsPlayersMove() {
  const Ref<BattleManager> battle = BattleManager::Existing();
  if (!battle || !battle->State()._TeamBuild || !battle->IsPlayersTurn()) return false;
  const Ref<CrewMember> member = battle->ActiveMember();
  return battle->State().AttackState && !battle->State().WindownUI_IsOpen && member && member->canControll &&
         !member->isDead;
}

bool IsMatchOver() { return BattleManager::Existing() && BattleManager::Existing()->IsResultIn(); }

bool WaitForTurn(Playtester& tester) {
  if (!tester.TryWaitUntil([] { return IsPlayersMove() || IsMatchOver(); }, kLongestTurn)) {
    throw PlaytestFailure("the player's turn does not come: " + DescribeBattle());
  }
  // When both conditions hold at once, the end of the match wins.
  return !IsMatchOver();
}

std::string DescribeBattle() {
  const Ref<BattleManager> battle = BattleManager::Existing();
  if (!battle || !battle->State()._TeamBuild) return "no battle";

  std::string line = fmt::format(
      "round={} side={} wait={} camera={} projectiles={} aiming={} team={} ended={} scale={}",
      battle->State().GameRound, battle->State().TeamRound, static_cast<int>(battle->State()._WaitState),
      static_cast<int>(MainCameraController::Instance()._CameraState), battle->State().m_MaxProjectiles,
      battle->State().AttackState, battle->State().ControllerAllCrew, battle->State().GameEnded, Time::Scale());
  for (const int side : kBothSides) {
    for (const Ref<CrewMember>& member : battle->GetCrewMembers(side)) {
      const Vec2 at = member->Object().Position2D();
      line +=
          fmt::format(" [{:.0f} at {:.1f},{:.1f}{}]", member->health, at.x, at.y, member->isWalking ? " walking" : "");
    }
  }
  return line;
}

void HoldAim(Playtester& tester, Aim aim) {
  Hold(tester, [aim] { return aim; });
}

void HoldAimAt(Playtester& tester, Vec2 target, float error) {
  Hold(tester, [=] {
    // Solving again in each frame keeps the shot on target while the muzzle moves with the arm.
    const Aim aim = AimFor(target);
    return Aim{aim.angle, aim.power + error};
  });
}

Vec2 BestTarget() {
  const BattleManager& battle = BattleManager::Instance();
  Vec2 best = battle.TeamOf(kOpponentSide).RaftPivot->Position2D();
  for (const Ref<CrewMember>& member : battle.GetCrewMembers(kOpponentSide)) {
    // The raft's pivot remains the target unless a member is higher. Of members at equal height,
    // the first is kept.
    if (member->Object().Position().y > best.y) best = member->Object().Position2D();
  }
  return best;
}

}  // namespace driftshot
