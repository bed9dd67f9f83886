#pragma once

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"

// What is seen just before a match, and after it.
namespace driftshot {

Builder VersusLobby();
/// A `LoadingVsMenu`, as a root. No scene of the game holds one.
Builder VersusLoadingScreen();

/// The battle screen's last panel.
Builder MatchEndPanel();
/// A `ProgressLevelUI`, best 320 x 46.
Builder LevelProgress(const Place& place);
/// A `MatchEndUserInfo`, which waits above the middle of its parent.
Builder CaptainStrip();

}  // namespace driftshot
