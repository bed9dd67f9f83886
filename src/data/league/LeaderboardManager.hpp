#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singletons/SingletonObj.hpp"
#include "data/league/LeaderboardData.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {

/// The league: the player among nineteen bots, whose scores move in step with the player's, and a loot box for
/// standing in the top three when a day-long window is over. It lives on the game manager's object.
class LeaderboardManager : public SingletonObj<LeaderboardManager> {
 public:
  /// The battle raises this with a finished match's score, after the game services have counted the match.
  static Event<int>& OnScoreAdded();

  /// Starts a new league.
  void InitializeManager();
  /// Takes up a stored league. If its window is over, the board is drawn anew.
  void InitializeManager(LeaderboardFullData fulldata);
  void EnrollToEvents();

  const LeaderboardFullData& ReturnLeaderboardData() const { return m_LeaderboardFullData; }
  /// The player's row, or null.
  const LeaderboardUserData* ReturnOwnLeaderData() const;
  LeaderboardRank GetNextRank() const;

  void LoadNames();
  /// That many distinct names; none if the table has too few.
  std::optional<std::vector<std::string>> GetRandomizedNameList(int listSize);

  /// Draws and saves a new board, with the player between second and twelfth.
  const LeaderboardFullData& OrderInitialLeaderboard();
  /// Sorts by score, and numbers the rows.
  void OrderLeaderboard();
  /// Moves the league on after a match in which the player gained `score`.
  void OnXScoreAdded(int score);
  /// A score of 0 gives each row a random one instead.
  void AddScoreToAll(int score, bool includePlayer);

  /// What is left of a window of that length; zero if it is over, or if its start cannot be read.
  TimeSpan CheckDebugTimePassed(int secondsToCheck) const;
  TimeSpan ReturnLeaderboardRemainingTime() const;
  /// Starts a new window if the current one is a week old.
  bool CheckWeekPassed();

  bool CheckTopLeaderboard() const;
  bool IsRewardAvailable() const;
  /// Draws a prize, without granting it.
  static OpenedBox GetLeaderboardReward();
  /// Shows a prize. When the player leaves the popup it is granted, and a new window starts.
  void Claim(RewardList baseReward, Action onComplete);

 private:
  static bool IsPlayer(const LeaderboardUserData& row);
  void StartWindow();

  std::vector<std::string> m_Names;
  LeaderboardFullData m_LeaderboardFullData;
};

}  // namespace driftshot
