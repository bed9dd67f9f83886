#pragma once

#include <string>
#include <vector>

namespace driftshot {

/// A team attack is ready when its charge reaches this, the player's and the opponent's alike.
inline constexpr float kFullTeamAttack = 2080.f;

struct Constants_Tutorial {
  /// Leaves out the comic before the first battle.
  bool SkipStory = false;
  /// A new player starts at home, with the tutorial counted as done.
  bool SkipTutorial = false;
};

/// The designer's switches.
struct GameConstants {
  /// The countries that the league's rivals come from.
  std::vector<std::string> FlagIDs;
  Constants_Tutorial Tutorial;
};

}  // namespace driftshot
