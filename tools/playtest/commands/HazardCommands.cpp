/*
 * Brings a battle's hazards on demand and fires at them. The two bring commands set flags on the
 * shared BattleManager and then let RollUntil repeat the battle's own rolls until the wanted
 * object is there. All of it works on the running match, and the flags that a command sets are not
 * put back afterwards.
 */
#include "battle/BattleManager.hpp"
#include "battle/hazards/MatchMysteryBoxController.hpp"
#include "engine/physics/Collider.hpp"
#include "playtest/Playtester.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

/// Runs the battle's own rolls, as a launch of that side would, until they bring what is wanted.
void RollUntil(int side, const Ref<SceneObject>& wanted) {
  // Bounds the loop, so that a hazard this match cannot bring ends in a failure and not in a hang.
  constexpr int kMostRolls = 1000;
  BattleManager& battle = BattleManager::Instance();
  const int onTurn = battle.State().TeamRound;
  battle.SetTeamRound(side);
  // The caller passes the battle state's own field by reference, so the condition sees it filled
  // by the roll before. If it is filled already, nothing is rolled.
  for (int roll = 0; roll < kMostRolls && !wanted; ++roll) battle.SetCurrentProjectile(nullptr);
  // Comes before the check, so the turn goes back to its side even when the roll fails.
  battle.SetTeamRound(onTurn);
  if (!wanted) throw PlaytestFailure("it does not come in this match");
}

void BringBarrel(Playtester&, const Arguments& arguments) {
  BattleManager& battle = BattleManager::Instance();
  battle.SetMysteryBoxShouldAppear(false);
  battle.SetLeftExplosiveBarrel(false);
  battle.SetRightExplosiveBarrel(false);
  if (arguments.Text(0) == "player") return RollUntil(kPlayerSide, battle.State().m_BarrelLeft);
  RollUntil(kOpponentSide, battle.State().m_BarrelRight);
}

void BringBox(Playtester& tester, const Arguments& arguments) {
  BattleManager& battle = BattleManager::Instance();
  battle.SetMysteryBoxShouldAppear(true);
  battle.SetRightExplosiveBarrel(true);
  RollUntil(kOpponentSide, battle.State().m_FloatingMysteryBox);
  // Close to the player it can hang too high for the steepest aim.
  battle.State().m_FloatingMysteryBox->SetPosition(Vec2(0.f, battle.State().m_FloatingMysteryBox->Position().y));
  tester.Frame();
  // Without COINS the box keeps the amount it came with.
  if (arguments.Count() == 0) return;
  battle.State().m_FloatingMysteryBox->Get<MatchMysteryBoxController>()->m_CurrencyBoxRewardAmount =
      arguments.Integer(0);
}

void FireAtPart(Playtester& tester, const Arguments& arguments) {
  const Ref<SceneObject> part = tester.WaitFor(arguments.Text(0));
  if (!WaitForTurn(tester)) throw PlaytestFailure("the match is over");
  // The centre is taken after the wait for the turn, so the aim goes to where the part is by then.
  HoldAimAt(tester, part->Get<Collider>()->Bounds().Centre());
  tester.Release();
}

void WaitForDamage(Playtester& tester, const Arguments& arguments) {
  const int side = arguments.Text(0) == "player" ? kPlayerSide : kOpponentSide;
  const Ref<Raft> hull = BattleManager::Instance().TeamOf(side).Hull();
  // Health is read as the command starts, so earlier damage does not count.
  const float before = hull->hp;
  tester.WaitUntil(
      "the raft to be damaged", [&] { return !hull || hull->hp < before; }, arguments.NumberOr(1, 5.f));
}

const ScriptCommand kHazardCommands[] = {
    {"sharks-next", "has the sharks' round come after this turn",
     [](Playtester&, const Arguments&) {
       BattleManager& battle = BattleManager::Instance();
       // If the sharks are due in round 6, the counter is set to 5.
       battle.SetSharkRound(battle.State().SharkAttackRound - 1);
     }},
    {"bring-barrel SIDE", "hangs a barrel over that side's raft; needs career 8 or more", BringBarrel},
    {"bring-box [COINS]", "lets the mystery box down in the middle, with that much in it", BringBox},
    {"fire-at NAME", "waits for the turn, and fires at the middle of that object's collider", FireAtPart},
    {"wait-damage SIDE [SECONDS]", "waits until that side's hull loses health", WaitForDamage},
};

}  // namespace

}  // namespace driftshot
