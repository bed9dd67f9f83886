#pragma once

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"

// What is seen just before a match, and after it.
namespace driftshot {

class PlayerPersonalInfo;

inline constexpr Vec2 kPlayerCardSize{530.f, 160.f};

Builder VersusLobby();
/// A `LoadingVsMenu`, as a root. No scene of the game holds one.
Builder VersusLoadingScreen();

/// The battle screen's last panel.
Builder MatchEndPanel();
/// The player's portrait, name, flag and level, which it links to `card`. It fills its parent.
Builder PlayerCardFace(PlayerPersonalInfo& card);
/// A `ProgressLevelUI`, best 320 x 46.
Builder LevelProgress(const Place& place);
/// A `MatchEndUserInfo`, which waits above the middle of its parent.
Builder CaptainStrip();

}  // namespace driftshot
