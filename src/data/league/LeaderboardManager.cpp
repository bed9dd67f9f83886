/*
 * Runs a league on the device between the player and invented bots. A draw places the bots around
 * the player's score, and from then on finished matches reach it through the score event, which
 * moves the scores, sorts the rows and saves. The rows, the rank and the start of the reward
 * window live in one stored record, so changes to it must be followed by a save. A reward is on
 * offer once the window has run out while the player stands in the first three; claiming it starts
 * the next window.
 */
#include "data/league/LeaderboardManager.hpp"

#include <algorithm>

#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/Counts.hpp"
#include "data/saves/DataController.hpp"
#include "data/tables/DesignTable.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Services.hpp"

namespace driftshot {
namespace {

constexpr int kBotCount = 19;
constexpr int kRewardWindowSeconds = 86'400;
constexpr int kLastRewardedPlace = 3;

/// The league is drawn anew at this match, when the player has a score to be placed by, and moves from the next on.
constexpr int kOpeningMatch = 3;

/// Whole numbers from `least` to `most`, both included.
struct Spread {
  // Random::Range leaves out its upper bound, hence the 1 added: kBotsAhead draws from 1 to 11.
  int Draw() const { return Random::Range(least, most + 1); }

  int least;
  int most;
};

constexpr Spread kBotsAhead{1, 11};
constexpr Spread kLeadOfBotsAhead{1, 999};
constexpr Spread kLagOfBotsBehind{1, 300};
/// How much less than the player a bot gains from a match.
constexpr Spread kBotHandicap{100, 150};
constexpr Spread kRandomBonus{100, 599};

struct LeagueEvents {
  Event<int> scoreAdded;
};

// Leaves PlayerID empty, which is how IsPlayer tells a bot from the player. The score stays 0
// until OrderInitialLeaderboard sets it. The upper bound is left out, so with 50 levels a bot gets
// 1 to 49.
LeaderboardUserData MakeBot(std::string name) {
  const std::vector<std::string>& flags = GameManager::Instance().GameConstants.FlagIDs;
  const int level = Random::Range(1, static_cast<int>(Locate::Services().GetAllPlayerLevels().size()));
  return {.Name = std::move(name), .Country = flags.at(Random::Index(flags.size())), .Level = level};
}

}  // namespace

Event<int>& LeaderboardManager::OnScoreAdded() { return Service<LeagueEvents>().scoreAdded; }

void LeaderboardManager::InitializeManager() {
  OrderInitialLeaderboard();
  // Must follow the draw and comes with its own save, so the stored league carries the new start
  // time.
  StartWindow();
  EnrollToEvents();
}

void LeaderboardManager::InitializeManager(LeaderboardFullData fulldata) {
  m_LeaderboardFullData = std::move(fulldata);
  // A start time that is empty or unreadable also gives zero time left, so such a league is drawn
  // anew too.
  if (ReturnLeaderboardRemainingTime() <= TimeSpan::zero()) OrderInitialLeaderboard();
  EnrollToEvents();
}

void LeaderboardManager::EnrollToEvents() {
  // The start-up can run twice, and a match must still move the league only once.
  OnScoreAdded().RemoveAll(this);
  OnScoreAdded().Add(this, &LeaderboardManager::OnXScoreAdded);
}

bool LeaderboardManager::IsPlayer(const LeaderboardUserData& row) { return row.PlayerID == Locate::Player().USERID(); }

const LeaderboardUserData* LeaderboardManager::ReturnOwnLeaderData() const {
  const auto row = std::ranges::find_if(m_LeaderboardFullData.UserDataList, IsPlayer);
  return row == m_LeaderboardFullData.UserDataList.end() ? nullptr : &*row;
}

// Gold is the top: both Silver and Gold give Gold.
LeaderboardRank LeaderboardManager::GetNextRank() const {
  return m_LeaderboardFullData.CurrentRank == LeaderboardRank::Bronze ? LeaderboardRank::Silver : LeaderboardRank::Gold;
}

void LeaderboardManager::LoadNames() { m_Names = ReadDesignTable<NameList>("RefactorData/names").Names; }

std::optional<std::vector<std::string>> LeaderboardManager::GetRandomizedNameList(int listSize) {
  if (m_Names.empty()) LoadNames();
  if (listSize <= 0 || listSize > std::ssize(m_Names)) {
    Log::Error("Invalid randomized list size");
    return std::nullopt;
  }
  // Draws from a copy and removes each drawn name, so no entry of the table is used twice and
  // m_Names stays whole for the next draw.
  std::vector<std::string> left = m_Names;
  std::vector<std::string> drawn;
  while (std::ssize(drawn) < listSize) {
    const auto name = left.begin() + Random::Index(left.size());
    drawn.push_back(std::move(*name));
    left.erase(name);
  }
  return drawn;
}

const LeaderboardFullData& LeaderboardManager::OrderInitialLeaderboard() {
  const PlayerDataSO& player = Locate::Player();
  auto& rows = m_LeaderboardFullData.UserDataList;
  rows = {{.PlayerID = player.USERID(),
           .Name = player.DISPLAYNAME(),
           .Level = player.PlayerLvl(),
           .Score = player.SCORE()}};
  // With fewer than 19 names in the table the draw gives nothing, and the whole table is used
  // instead, which makes a smaller league.
  for (std::string& name : GetRandomizedNameList(kBotCount).value_or(m_Names)) rows.push_back(MakeBot(std::move(name)));

  // The last rows are the ones put ahead. With 20 rows and a draw of 4, firstAhead is 16: rows 1
  // to 15 fall behind by 1 to 300, rows 16 to 19 lead by 1 to 999, and the player comes fifth. Row
  // 0 is the player and keeps the real score.
  const auto firstAhead = std::ssize(rows) - kBotsAhead.Draw();
  for (int i = 1; i < std::ssize(rows); ++i) {
    rows[i].Score = player.SCORE() + (i < firstAhead ? -kLagOfBotsBehind.Draw() : kLeadOfBotsAhead.Draw());
  }
  m_LeaderboardFullData.CurrentRank = LeaderboardRank::Bronze;
  OrderLeaderboard();
  Locate::Data().SaveLeaderboardData();
  return m_LeaderboardFullData;
}

void LeaderboardManager::OrderLeaderboard() {
  // The sort is stable, so rows with equal scores keep their earlier order and still get different
  // positions.
  std::ranges::stable_sort(m_LeaderboardFullData.UserDataList, std::greater(), &LeaderboardUserData::Score);
  int position = 0;
  for (LeaderboardUserData& row : m_LeaderboardFullData.UserDataList) row.Position = ++position;
}

// Expects the player's data and the statistics to hold the finished match already, since both are
// read here. Before the third match the rows stay as they are.
void LeaderboardManager::OnXScoreAdded(int score) {
  const int totalScore = Locate::Player().SCORE();
  const int matches = Locate::Services().GetStatistics()->TotalMatch;
  Log::Info("Total score: {}", totalScore);
  if (matches == kOpeningMatch) {
    OrderInitialLeaderboard();
    StartWindow();
  } else if (matches > kOpeningMatch) {
    for (LeaderboardUserData& row : m_LeaderboardFullData.UserDataList) {
      // The player's row copies the total, so it cannot drift from the player's data. A bot gains
      // the match score less its handicap: with a score of 200 and a draw of 120 it gets 80, and
      // with a score of 50 it loses 70.
      row.Score = IsPlayer(row) ? totalScore : AddToCount(row.Score, score - kBotHandicap.Draw());
    }
    OrderLeaderboard();
  }
  Locate::Data().SaveLeaderboardData();
}

void LeaderboardManager::AddScoreToAll(int score, bool includePlayer) {
  for (LeaderboardUserData& row : m_LeaderboardFullData.UserDataList) {
    if (IsPlayer(row) && !includePlayer) {
      Log::Info("skipping myselft with score {} - {}", row.Name, row.Score);
    } else {
      // A score of 0 asks for a random bonus, drawn separately for each row. Positions stay as
      // they were until OrderLeaderboard runs.
      row.Score = AddToScore(row.Score, score == 0 ? kRandomBonus.Draw() : score);
      Log::Info("adding SCORE to {}", row.Name);
    }
  }
}

void LeaderboardManager::StartWindow() {
  m_LeaderboardFullData.DateForEndOfWeek = FormatDateTime(WallClock::Now());
  Locate::Data().SaveLeaderboardData();
}

TimeSpan LeaderboardManager::CheckDebugTimePassed(int secondsToCheck) const {
  const std::optional<DateTime> start = ParseDateTime(m_LeaderboardFullData.DateForEndOfWeek);
  if (!start) return TimeSpan::zero();
  // Never negative. For a window of 86400 seconds that began six hours ago, 18 hours are left;
  // after a full day the result stays at zero.
  return std::max(*start + std::chrono::seconds(secondsToCheck) - WallClock::Now(), TimeSpan::zero());
}

TimeSpan LeaderboardManager::ReturnLeaderboardRemainingTime() const {
  return CheckDebugTimePassed(kRewardWindowSeconds);
}

bool LeaderboardManager::CheckWeekPassed() {
  // A league without a start time begins its window now, so the check below finds no week passed.
  if (m_LeaderboardFullData.DateForEndOfWeek.empty()) StartWindow();
  const std::optional<DateTime> start = ParseDateTime(m_LeaderboardFullData.DateForEndOfWeek);
  if (!start || WallClock::Now() - *start < std::chrono::weeks(1)) return false;
  StartWindow();
  return true;
}

bool LeaderboardManager::CheckTopLeaderboard() const {
  const LeaderboardUserData* own = ReturnOwnLeaderData();
  // A league without the player's row earns nothing. Positions count from 1, so places 1, 2 and 3
  // pass.
  if (!own || own->Position > kLastRewardedPlace) return false;
  Log::Info("FIRST THREE");
  return true;
}

bool LeaderboardManager::IsRewardAvailable() const {
  return ReturnLeaderboardRemainingTime() <= TimeSpan::zero() && CheckTopLeaderboard();
}

OpenedBox LeaderboardManager::GetLeaderboardReward() {
  return RewardsManager::Instance().OpenRandomBox(GameTools::DropType::LootBox, false);
}

void LeaderboardManager::Claim(RewardList baseReward, Action onComplete) {
  const auto grant = [self = Ref(this), baseReward, onComplete] {
    // Restarting the window is what withdraws the offer, so it is done and saved before the items
    // are added. Until this callback runs, the reward can still be claimed.
    self->StartWindow();
    Locate::Data().UpdateInventory(RewardsManager::Instance().ReturnFinalItemRewardList(baseReward), true);
    if (onComplete) onComplete();
  };
  RewardsManager::Instance().ShowRewards(RewardsManager::RewardPopupStyles::Normal, baseReward, grant, {});
}

}  // namespace driftshot
