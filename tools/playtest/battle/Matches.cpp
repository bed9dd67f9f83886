/*
 * Plays a series of varied matches and adds up what happened in them. Each match gets its own
 * tester and its own seed, from which the player's save, the raft, the equipment and the sparring
 * style's choices are drawn. A match that throws is counted as an error and the series goes on.
 * The exit code depends on errors alone, not on wins.
 */
#include <map>

#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/catalog/CatalogKinds.hpp"
#include "data/design/AI_PremadeRafts.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "playtest/AnyOf.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Preparation.hpp"
#include "playtest/battle/Sparring.hpp"

namespace driftshot {
namespace {

/// Long enough for the match's last screen to open and count up.
constexpr float kAfterTheEnd = 5.f;

/// Somebody at any point of a career after the lessons, with any raft, weapons and boosters.
void BecomeAnyPlayer(Playtester& tester, RandomGenerator& random) {
  // The upper end of an integer range is left out, so this gives 2 to 19 matches and levels 1 to
  // 10.
  const int matches = random.Range(2, 20);
  SetCareer(tester, matches, random.Range(1, 11));

  PremadeChoice raft{random.Range(0, kRaftMaterialCount), random.Range(0, static_cast<int>(kHullGrids.size()))};
  // The size has to be drawn first, because the number of premade rafts depends on it.
  raft.index = random.Range(
      0, static_cast<int>(GameManager::Instance().Templates->PremadeRaftsSO->GetPremadeRaftsBySize(raft.size).size()));
  if (random.Value() < 0.9f) SailRaft(tester, raft);

  const auto weapons = Locate::Services().GetWeaponSkins();
  auto boosters = Locate::Services().GetUserBoosterList();
  for (int slot = 0; slot < kRaftCrewSize; ++slot) {
    EquipWeapon(tester, AnyOf(weapons, random)->ItemId, slot);
    const auto booster = AnyOf(boosters, random);
    // A booster leaves the local list once it is taken, so no two slots share one, and the list
    // must hold at least one for each slot. Weapons may repeat.
    std::erase(boosters, booster);
    EquipBooster(tester, booster->ItemId, slot, random.Range(1, 4));
  }

  UserData& user = Locate::Player().UserVars;
  user.SpecialShotScore = random.Range(0.f, kFullTeamAttack);
  if (random.Value() < 0.3f) user.NextMatchMysteryBoxChance = 1.f;
}

struct Totals {
  int finished = 0;
  int wins = 0;
  int errors = 0;
  /// The opponent's projectiles, and those whose first strike was on its own raft or crew.
  int aiShots = 0;
  int aiOwnRaft = 0;
  int aiOwnCrew = 0;
  /// In how many matches each was seen.
  std::map<std::string, int> hazards;
};

void PlayOne(const PlaytestOptions& options, Totals& totals) {
  Playtester tester(options);
  // The complement gives these choices a different seed from the one in the tester's options, yet
  // one that the printed seed still determines.
  RandomGenerator random(~options.seed);
  BecomeAnyPlayer(tester, random);
  StartBattle(tester);

  Sparring player(tester, Sparring::Style::Playful, random.Next());
  const bool won = player.PlayMatch();
  const BattleManager::FirstStrikes& ai = BattleManager::Instance().FirstStrikesOf(kOpponentSide);
  fmt::print("seed={} {} rounds={} seconds={:.0f} ai-shots={} ai-own-hits={}\n", options.seed, won ? "won" : "lost",
             BattleManager::Instance().State().GameRound, Time::UnscaledNow(), ai.launched, ai.ownRaft + ai.ownCrew);
  // Added before the last wait, so a match that fails during that wait still contributes its
  // shots, though not a finish, a win or its hazards.
  totals.aiShots += ai.launched;
  totals.aiOwnRaft += ai.ownRaft;
  totals.aiOwnCrew += ai.ownCrew;
  tester.Wait(kAfterTheEnd);

  ++totals.finished;
  totals.wins += won;
  for (const std::string& hazard : player.Seen()) ++totals.hazards[hazard];
}

int PlayMatches(const PlaytestOptions& first, const Arguments& arguments) {
  const int count = arguments.Integer(0);
  Totals totals;
  PlaytestOptions options = first;
  // Seed 7 and a count of 3 play seeds 7, 8 and 9. A failed match can be repeated alone by
  // starting from its printed seed with a count of 1.
  for (int match = 0; match < count; ++match, ++options.seed) {
    try {
      PlayOne(options, totals);
    } catch (const std::exception& failure) {
      ++totals.errors;
      fmt::print("seed={} FAILED: {}\n", options.seed, failure.what());
    }
    std::fflush(stdout);
  }

  fmt::print("hazards:");
  // Looking up a hazard that was not seen inserts a zero, so the line names every hazard in a
  // fixed order.
  for (const std::string& hazard : Sparring::Hazards()) fmt::print(" {}={}", hazard, totals.hazards[hazard]);
  fmt::print("\nopponent: shots={} first-struck own raft={} own crew={}\n", totals.aiShots, totals.aiOwnRaft,
             totals.aiOwnCrew);
  fmt::print("matches={} finished={} wins={} errors={}\n", count, totals.finished, totals.wins, totals.errors);
  return totals.errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kMatches("matches N", "plays N varied matches by real drags, one for each seed from --seed on",
                          PlayMatches);

}  // namespace
}  // namespace driftshot
