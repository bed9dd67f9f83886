#pragma once

#include <string>
#include <vector>

namespace driftshot {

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
