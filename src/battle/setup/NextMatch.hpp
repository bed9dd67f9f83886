#pragma once

// Starting a match. These need no screen, so that the home screen and the end of one match alike can start the next.
namespace driftshot {

enum class MatchType;

/// Starts a fresh tally, and tells the battle what kind of match is coming.
void SetupMatchData(MatchType type);
/// The same, and opens the lobby that leads into the match.
void OpenBattleLobbyVersus(MatchType type);

}  // namespace driftshot
