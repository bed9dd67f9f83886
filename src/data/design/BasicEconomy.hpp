#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// What a match pays, and the names that go with a score.
struct BasicEconomy {
  struct MatchRewards {
    int SoftCurrency = 0;
    int EXP = 0;
    int Score = 0;
    JSON_FIELDS(SoftCurrency, EXP, Score)
  };
  using MatchWinRewards = MatchRewards;
  using MatchLoseRewards = MatchRewards;

  struct PlayerLvl {
    std::string LvlName;
    int MinScore = 0;
    int MaxScore = 0;  ///< The first score beyond the level.
    JSON_FIELDS(LvlName, MinScore, MaxScore)
  };

  /// The economy that the game ships with.
  static BasicEconomy Load();

  /// The name of the first level that holds a score.
  std::string ReturnPlayerLvl(int score) const;

  MatchWinRewards MatchWinVariables;
  MatchLoseRewards MatchLoseVariables;
  std::vector<PlayerLvl> PlayerLvls;
  JSON_FIELDS(MatchWinVariables, MatchLoseVariables, PlayerLvls)
};

}  // namespace driftshot
