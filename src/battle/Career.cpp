/*
 * Looks up the player's progress afresh on each call and keeps no copy, so an answer can change as
 * soon as a match is counted.
 */
#include "battle/Career.hpp"

#include "battle/BattleRules.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayStatistics.hpp"
#include "data/player/PlayerDataSO.hpp"

namespace driftshot::Career {

bool IsTutorialFinished() { return Locate::Player().UserVars.TutorialFinished; }

int FinishedMatches() { return Locate::Services().GetPlayStatistics()->TotalMatch; }

bool IsInTraining() { return !IsTutorialFinished() || FinishedMatches() == kLessonMatch; }

int Level() { return Locate::Player().PlayerLvl(); }

}  // namespace driftshot::Career
