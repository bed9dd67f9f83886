#pragma once

#include <string>

#include "engine/base/Event.hpp"

namespace driftshot {

struct Application {
  std::string title;
  /// Names the folder that holds the saves.
  std::string programName;
  /// The resource path of the window's icon.
  std::string icon;
  /// Registers the scenes and loads the first.
  Action start;
};

/// Opens the window, the sound device and the saves, and runs frames until the player quits. Returns the exit status.
/// If the game cannot start, it says why in one sentence.
int Run(const Application& application);

}  // namespace driftshot
