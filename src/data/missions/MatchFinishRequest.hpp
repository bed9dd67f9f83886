#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.hpp"

namespace driftshot {

struct MissionsResult;
struct PlayStatistics;

enum class MatchType { Normal, ClanMatch, BossMatch, Tutorial };
ENUM_NAMES(MatchType, Normal, ClanMatch, BossMatch, Tutorial)

struct BoosterUsage {
  std::string ItemId;
  int Uses = 0;
  /// Rounds in which it hit.
  int Hits = 0;
};

/// What happened in one match, from the player's side. `MissionsManager` fills it in as the match goes on.
struct MatchFinishRequest {
  MatchType Type = MatchType::Normal;
  int Version = 0;
  bool Won = false;
  bool PlayerRaftSunk = false;
  bool EnemyRaftSunk = false;

  /// Rounds in which a weapon's ball hit.
  int WeaponHit = 0;
  float DamageDealt = 0.f;
  int ShotsFired = 0;
  int CrewMemberHit = 0;
  int CrewMemberLose = 0;
  int RaftPieceHit = 0;
  int ShotsMissed = 0;
  int Headshots = 0;
  int EnemyCrewMemberEliminates = 0;
  int SharkHits = 0;
  int SeagullHits = 0;
  int DestroyedEnemyRaftPieces = 0;
  int DestroyedOwnRaftPieces = 0;

  /// A barrel is "touched" when it is hit and explodes in the air, and "used" when its balloons are popped.
  int BarrelsUnsuccessTouchAgainstEnemy = 0;
  int BarrelsUseAgainstEnemy = 0;
  int BarrelsUnsuccessTouchAgainstPlayer = 0;
  int BarrelsUseAgainstPlayer = 0;

  /// Both hold each id once, in order of first use.
  std::vector<BoosterUsage> BoostersUsage;
  std::vector<std::string> WeaponsUsed;

  int HighAngleHits = 0;
  bool FirstHeadshot = false;
  int OneShot1Kills = 0;
  int OneShot2Kills = 0;
  int OneShot3Kills = 0;
  int FriendlyFires = 0;
  int CrewKills = 0;

  /// Extra score, on top of that for special shots.
  std::optional<int> PlayerScore;
  std::optional<int> PlayerLevel;
  std::optional<int> BossMatchLevel;
};

/// The missions and the statistics once a match has been counted.
struct MatchFinishResult {
  std::shared_ptr<MissionsResult> Missions;
  std::shared_ptr<PlayStatistics> Statistics;
};

}  // namespace driftshot
