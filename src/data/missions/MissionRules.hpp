#pragma once

#include <span>
#include <string_view>

#include "data/missions/Mission.hpp"
#include "engine/timing/WallClock.hpp"

// The rules of missions and scoring, over plain values.
namespace driftshot {

struct MatchFinishRequest;

/// One untouched mission for each definition, with a whole period to run. Throws for an unknown scope.
MissionList MakeMissionPool(std::span<const MissionData> definitions);

/// The last moment of the period that `now` lies in: the end of today; of Saturday, or of today if that is a Sunday;
/// or of the sixth day of next month. For the daily, weekly and monthly scopes.
DateTime MissionDeadline(TimeScope scope, DateTime now);

/// Whether a scope's missions are due to be replaced. Days and weeks count from the previous start.
bool HasPeriodPassed(TimeScope scope, DateTime previousStart, DateTime now);

/// What a match adds to a mission of a type.
float MissionProgress(std::string_view type, const MatchFinishRequest& match, int coinsEarned);

/// The score of a match beyond that for winning or losing it.
int SpecialShotsScore(const MatchFinishRequest& match);

}  // namespace driftshot
