/*
 * Plays a match to a chosen end, asks for a rematch, and checks what the player owns. Possessions
 * writes the holdings as one line of text, which both expect-has and restart-losing-nothing
 * compare. The match commands run other script commands by name through the tester, so renaming
 * one of those breaks them.
 */
#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

/// All that a match or a box can bring, as a line that shows what differs.
std::string Possessions() {
  const PlayerDataSO& player = Locate::Player();
  const PlayStatistics& statistics = *Locate::Services().GetStatistics();
  int items = 0;
  // An item without a use counter counts as one. An item with 3 uses left and one without a
  // counter make items=4.
  for (const auto& item : Locate::Services().ReturnInventory()) items += item->RemainingUses.value_or(1);
  return fmt::format("coins={} diamonds={} score={} level={} matches={} wins={} boxes={} items={}", player.SC(),
                     player.HC(), player.SCORE(), player.PlayerLvl(), statistics.TotalMatch, statistics.TotalWin,
                     statistics.DailyGrantedLootBoxes, items);
}

void ExpectPossessions(Playtester&, const Arguments& arguments) {
  // The space after the line and after each argument marks where a number ends, so "coins=10" does
  // not match "coins=100".
  const std::string possessions = Possessions() + " ";
  for (std::size_t i = 0; i < arguments.Count(); ++i) {
    if (possessions.find(arguments.Text(i) + " ") == std::string::npos)
      throw PlaytestFailure("The player has " + possessions);
  }
}

void RestartLosingNothing(Playtester& tester, const Arguments&) {
  const std::string before = Possessions();
  tester.Restart();
  // Waits for the data as well as the manager, because the holdings are compared straight
  // afterwards.
  tester.WaitUntil("the game to start", [] { return GameManager::Existing() && GameManager::Instance().InitComplete; });
  if (Possessions() != before)
    throw PlaytestFailure(fmt::format("The player had {}, and has {}", before, Possessions()));
}

void EndMatch(Playtester& tester, const Arguments& arguments) {
  tester.Run("wait-turn");
  const MatchFinishRequest& tally = MissionsManager::Instance().ReturnMatchData();
  // Looked at on the first turn, before any shot of this command, when the tally must still be
  // empty.
  if (tally.Won || tally.ShotsFired > 0) throw PlaytestFailure("The match began with the tally of the last one");

  // A shot that caught the mystery box would stop the match until its offer is answered.
  BattleManager::Instance().SetMysteryBoxShouldAppear(false);
  // The flag above concerns boxes yet to come; one that already hangs there has to be removed by
  // itself.
  if (const auto box = BattleManager::Instance().State().m_FloatingMysteryBox) box->Destroy();
  // The order differs: to win, the opponent's crew is drowned before the shot, and to lose, the
  // player's crew after it. A word other than "won" means lost.
  tester.Run(arguments.Text(0) == "won" ? "drown opponent\n fire" : "fire\n drown player");
  tester.WaitFor("GoToMainMenuButton", 2.f * Playtester::kPatience);
}

void Rematch(Playtester& tester, const Arguments&) {
  const Ref<SceneObject> screen = tester.WaitFor("InGameMatchEndComponent");
  // Asking again after a refusal that was waved away, since the answer is a toss of a coin.
  while (screen) {
    tester.Tap("ReplayButton");
    tester.WaitUntil("an answer", [&] { return !screen || IsShown("MessageWaitForOpponentResponse/ActionButton"); });
    // Taps near the left edge and waits until the message is gone; otherwise the next round would
    // take the old refusal for its answer.
    if (screen) tester.Run("tap 2%,50%\n wait-gone MessageWaitForOpponentResponse");
  }
}

const ScriptCommand kCommands[] = {
    {"end-match won|lost", "drowns a crew at the player's first turn, and waits for the last screen", EndMatch},
    {"rematch", "asks for a rematch until it is granted", Rematch},
    {"expect-has WHAT=N...", "checks coins, diamonds, score, level, matches, wins, boxes or items", ExpectPossessions},
    {"restart-losing-nothing", "restarts, and fails unless the player has just what they had", RestartLosingNothing},
};

}  // namespace
}  // namespace driftshot
