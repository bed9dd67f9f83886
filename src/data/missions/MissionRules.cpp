/*
 * Turns mission definitions into missions, works out when their periods end, and converts a
 * finished match into progress and score. The functions keep no state: the current time, the
 * previous start and the match tally all come in as arguments. Deadlines follow the calendar while
 * daily and weekly renewal follows elapsed time, so the two need not agree.
 */
#include "data/missions/MissionRules.hpp"

#include <stdexcept>

#include "data/missions/MatchFinishRequest.hpp"

namespace driftshot {
namespace {

namespace chrono = std::chrono;

// A month here is the library's average of about 30.44 days, not a calendar month. A name outside
// these three gives zero.
TimeSpan PeriodLength(std::string_view scope) {
  if (scope == "Daily") return chrono::days(1);
  if (scope == "Weekly") return chrono::weeks(1);
  if (scope == "Monthly") return chrono::months(1);
  return {};
}

chrono::year_month MonthOf(DateTime time) {
  const chrono::year_month_day date(chrono::floor<chrono::days>(time));
  return date.year() / date.month();
}

// The weekday difference wraps within 0 to 6, so a Wednesday gives today plus 3. A Sunday would
// give 6, the next Saturday, and is therefore left to end today. For the monthly scope, 2 March
// and 20 March both give 6 April, and December carries into January.
chrono::local_days LastDayOfPeriod(TimeScope scope, DateTime now) {
  constexpr chrono::day kMonthlyDeadline(6);
  const chrono::local_days today = chrono::floor<chrono::days>(now);
  const chrono::weekday weekday(today);
  if (scope == TimeScope::Monthly) return chrono::local_days((MonthOf(now) + chrono::months(1)) / kMonthlyDeadline);
  if (scope == TimeScope::Weekly && weekday != chrono::Sunday) return today + (chrono::Saturday - weekday);
  return today;
}

/// Sums a count over the entries of one booster, or without an id over those of all.
int SumOverBoosters(const MatchFinishRequest& match, int BoosterUsage::*count,
                    std::optional<std::string_view> id = {}) {
  int sum = 0;
  for (const BoosterUsage& usage : match.BoostersUsage) {
    if (!id || usage.ItemId == *id) sum += usage.*count;
  }
  return sum;
}

}  // namespace

MissionList MakeMissionPool(std::span<const MissionData> definitions) {
  MissionList pool;
  for (const MissionData& definition : definitions) {
    const std::optional<TimeScope> scope = ParseEnum<TimeScope>(definition.Scope);
    if (!scope) throw std::invalid_argument("A mission has the unknown scope \"" + definition.Scope + '"');
    pool.push_back(std::make_shared<Mission>(Mission{.Id = definition.Id,
                                                     .Type = definition.Type,
                                                     .Scope = *scope,
                                                     .DisplayName = definition.DisplayName,
                                                     .Amount = definition.Amount,
                                                     .Reward = definition.Reward,
                                                     .RemainingTimeMS = PeriodLength(definition.Scope).count()}));
  }
  return pool;
}

DateTime MissionDeadline(TimeScope scope, DateTime now) {
  // The start of the last day, plus a day, less a millisecond: 23:59:59.999 of that day.
  return LastDayOfPeriod(scope, now) + chrono::days(1) - chrono::milliseconds(1);
}

bool HasPeriodPassed(TimeScope scope, DateTime previousStart, DateTime now) {
  switch (scope) {
    case TimeScope::Daily: return now - previousStart >= chrono::days(1);
    case TimeScope::Weekly: return now - previousStart >= chrono::weeks(1);
    // Compares year and month, not length: from 31 January to 1 February counts after one day,
    // from 1 to 31 January does not.
    case TimeScope::Monthly: return MonthOf(now) != MonthOf(previousStart);
    default: return false;
  }
}

float MissionProgress(std::string_view type, const MatchFinishRequest& match, int coinsEarned) {
  // Without an underscore the position wraps to 0 and this is the whole type, but it is used only
  // after a prefix that contains one.
  const std::string_view booster = type.substr(type.find('_') + 1);
  // Has to come before the switch, where these types would fall to the default and add 0.
  // UseXBooster_ROCKET sums the uses of ROCKET.
  if (type.starts_with("UseXBooster_")) return SumOverBoosters(match, &BoosterUsage::Uses, booster);
  if (type.starts_with("HitXBooster_")) return SumOverBoosters(match, &BoosterUsage::Hits, booster);

  // Spelled exactly, as the count of loot boxes also reads it.
  const std::optional<MissionType> kind = ParseEnum<MissionType>(type);
  if (!kind || EnumName(*kind) != type) return 0.f;
  switch (*kind) {
    using enum MissionType;
    case WinXBattles: return match.Won;
    case DealXDamage: return match.DamageDealt;
    case EliminateXEnemies: return match.EnemyCrewMemberEliminates;
    case LoseXCrewMember: return match.CrewMemberLose;
    case HitXHeadshots: return match.Headshots;
    case SinkXEnemyRafts: return match.EnemyRaftSunk;
    case HitXSharks: return match.SharkHits;
    case HitXSeagulls: return match.SeagullHits;
    case UseXBoosters: return SumOverBoosters(match, &BoosterUsage::Uses);
    case HitXBoosters: return SumOverBoosters(match, &BoosterUsage::Hits);
    case DestroyXRaftPieces: return match.DestroyedEnemyRaftPieces + match.DestroyedOwnRaftPieces;
    case UseXExplosiveBarrels: return match.BarrelsUseAgainstEnemy;
    case AccumulateXSC: return coinsEarned;
    default: return 0.f;
  }
}

// Flags count as 0 or 1. Two shark hits, one OneShot2Kills and a sunk enemy raft, without extra
// score, give 2 + 25 + 15 = 42.
int SpecialShotsScore(const MatchFinishRequest& match) {
  const struct {
    int count;
    int points;
  } shots[] = {
      {match.SharkHits, 1},     {match.SeagullHits, 1},    {match.CrewKills, 1},      {match.FriendlyFires, 1},
      {match.HighAngleHits, 3}, {match.OneShot1Kills, 5},  {match.OneShot2Kills, 25}, {match.OneShot3Kills, 50},
      {match.FirstHeadshot, 5}, {match.EnemyRaftSunk, 15},
  };
  int score = match.PlayerScore.value_or(0);
  for (const auto [count, points] : shots) score += count * points;
  return score;
}

}  // namespace driftshot
