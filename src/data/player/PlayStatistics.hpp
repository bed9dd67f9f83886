#pragma once

#include <string>

#include "engine/base/OrderedMap.hpp"

namespace driftshot {

/// The player's totals, and what the last match added to them.
struct PlayStatistics {
  float WinRatePercentage() const { return TotalMatch > 0 ? TotalWin * 100.f / TotalMatch : 0.f; }

  int TotalScore = 0;
  int DailyScore = 0;
  int WeeklyScore = 0;
  int MonthlyScore = 0;
  int Level = 0;
  int TotalMatch = 0;
  int TotalWin = 0;
  int WinStreak = 0;
  /// The last match's score for winning or losing.
  int StaticScoreGain = 0;
  /// The last match's score for special shots.
  int SpecialShotsScoreGain = 0;
  /// Loot boxes opened since the last daily reset.
  int DailyGrantedLootBoxes = 0;
  /// What the last match paid, by currency name.
  OrderedMap<std::string, int> CurrencyChanges;
};

}  // namespace driftshot
