#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

void AchieveMissions(Playtester&, const Arguments& arguments) {
  const auto scope = ParseEnum<TimeScope>(arguments.Text(0));
  if (!scope) throw PlaytestFailure("There is no such period");
  const MissionList missions = MissionsManager::Instance().ReturnMissions(*scope);
  for (int i = 0; i < arguments.Integer(1); ++i) missions.at(i)->Achieved = static_cast<float>(missions.at(i)->Amount);
  Locate::Services().UpdateMissions();
}

/// Claims a reward on each of that many days in the past.
void ClaimDays(Playtester& tester, const Arguments& arguments) {
  for (int day = 0; day < arguments.Integer(0); ++day) {
    Locate::Services().UnlockDailyReward(false);
    tester.MoveDate(std::chrono::days(1));
  }
  Locate::Services().UpdateDailyRewards();
}

void ScoreMatch(Playtester&, const Arguments&) {
  const int before = Locate::Player().SCORE();
  Locate::Services().MatchFinished({.Won = true});
  Locate::Services().UpdateUserProfile();
  LeaderboardManager::OnScoreAdded().Invoke(Locate::Player().SCORE() - before);
}

void ExpectCoins(Playtester&, const Arguments& arguments) {
  if (Locate::Player().SC() != arguments.Integer(0)) throw PlaytestFailure(fmt::format("The player has {} coins", Locate::Player().SC()));
}

const ScriptCommand kCommands[] = {
    {"achieve PERIOD COUNT", "completes the first Daily, Weekly or Monthly missions; after career", AchieveMissions},
    {"claim-days COUNT", "claims the daily reward and moves on a day, that often; after career", ClaimDays},
    {"score-win", "counts a won match, without playing it; after career", ScoreMatch},
    {"expect-coins AMOUNT", "fails unless the player has that many", ExpectCoins},
};

}  // namespace

}  // namespace driftshot
