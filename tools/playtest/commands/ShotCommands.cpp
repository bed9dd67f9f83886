/*
 * Follows shots in a battle: waits for one to get far enough, checks the damage done, or passes
 * turns by firing into the sea. The battle's state is read afresh at each look, as shots and turns
 * come and go.
 */
#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

void WaitForShotAt(Playtester& tester, const Arguments& arguments) {
  tester.WaitUntil("the shot to get there", [&] {
    // Fetched at each look, so the wait may begin before there is a shot.
    const Ref<SceneObject> shot = BattleManager::Instance().State().m_CurrentProjectile;
    return shot && shot->Position().x >= arguments.Number(0);
  });
}

void ExpectHullLoss(Playtester&, const Arguments& arguments) {
  const Raft& hull = *BattleManager::Instance().TeamOf(kOpponentSide).Hull();
  // A hull of 100 with 65 left has lost 35, and LEAST may be anything up to that.
  const float lost = hull.maxHp - hull.hp;
  if (lost < arguments.Number(0)) throw PlaytestFailure(fmt::format("the hull has only lost {}", lost));
}

void HoldOutFor(Playtester& tester, const Arguments& arguments) {
  constexpr int kMostTurns = 12;
  constexpr Aim kIntoTheSea{45.f, 0.3f};
  const auto hasCome = [&] { return IsShown(arguments.Text(0)); };
  for (int turn = 0; turn < kMostTurns; ++turn) {
    tester.WaitUntil(
        "the player's turn", [&] { return hasCome() || IsPlayersMove(); }, 60.f);
    // The wait ends for either reason, so the goal is checked again before a shot is spent.
    if (hasCome()) return;
    HoldAim(tester, kIntoTheSea);
    tester.Release();
    // Gives the shot a moment to leave before the loop asks again whose move it is.
    tester.Wait(0.1f);
  }
  throw PlaytestFailure(arguments.Text(0) + " does not come");
}

const ScriptCommand kShotCommands[] = {
    {"wait-shot X", "waits until the player's shot has flown that far to the right", WaitForShotAt},
    {"expect-hull-loss LEAST", "checks that the opponent's hull has lost that much health", ExpectHullLoss},
    {"hold-out-for NAME", "fires into the sea, turn after turn, until it is shown", HoldOutFor},
};

}  // namespace
}  // namespace driftshot
