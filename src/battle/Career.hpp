#pragma once

/// How far the player has come, which many rules of the battle go by.
namespace driftshot::Career {

bool IsTutorialFinished();
/// The tutorial's match counts as the first.
int FinishedMatches();
/// The match to be played is the tutorial, or the one of lessons that follows it.
bool IsInTraining();
int Level();

}  // namespace driftshot::Career
