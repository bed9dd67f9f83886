#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rewards/Reward.hpp"
#include "engine/base/EnumNames.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// A mission's period. No mission is `AllTime`: it stands for all three periods at once.
enum class TimeScope { Daily, Weekly, Monthly, AllTime };
ENUM_NAMES(TimeScope, Daily, Weekly, Monthly, AllTime)

inline constexpr std::array kMissionScopes{TimeScope::Daily, TimeScope::Weekly, TimeScope::Monthly};

/// How many missions of each period are active at a time.
inline constexpr int kMissionsPerScope = 4;

/// What a mission counts. Missions hold these by name.
enum class MissionType {
  // clang-format off
  WinXBattles, DealXDamage, EliminateXEnemies, HitXHeadshots, SinkXEnemyRafts, HitXSharks, HitXSeagulls,
  UseXBoosters, HitXBoosters,
  UseXBooster_BALLSBALL, UseXBooster_DYNAMITE, UseXBooster_GLOVE, UseXBooster_GRENADE,
  UseXBooster_HAMMER, UseXBooster_LURE, UseXBooster_MULTIBALL, UseXBooster_ROCKET,
  HitXBooster_BALLSBALL, HitXBooster_DYNAMITE, HitXBooster_GLOVE, HitXBooster_GRENADE,
  HitXBooster_HAMMER, HitXBooster_LURE, HitXBooster_MULTIBALL, HitXBooster_ROCKET,
  AccumulateXSC, AccumulateXHC, AccumulateXXP,
  LoseXCrewMember, DestroyXRaftPieces, UseXExplosiveBarrels, OpenXLootboxes,
  // clang-format on
};
ENUM_NAMES(MissionType, WinXBattles, DealXDamage, EliminateXEnemies, HitXHeadshots, SinkXEnemyRafts, HitXSharks,
           HitXSeagulls, UseXBoosters, HitXBoosters, UseXBooster_BALLSBALL, UseXBooster_DYNAMITE, UseXBooster_GLOVE,
           UseXBooster_GRENADE, UseXBooster_HAMMER, UseXBooster_LURE, UseXBooster_MULTIBALL, UseXBooster_ROCKET,
           HitXBooster_BALLSBALL, HitXBooster_DYNAMITE, HitXBooster_GLOVE, HitXBooster_GRENADE, HitXBooster_HAMMER,
           HitXBooster_LURE, HitXBooster_MULTIBALL, HitXBooster_ROCKET, AccumulateXSC, AccumulateXHC, AccumulateXXP,
           LoseXCrewMember, DestroyXRaftPieces, UseXExplosiveBarrels, OpenXLootboxes)

/// A mission as the design table defines it.
struct MissionData {
  int Id = 0;
  std::string Type;
  std::string Scope;
  int Amount = 0;
  std::string DisplayName;
  driftshot::Reward Reward;
  JSON_FIELDS(Id, Type, Scope, Amount, DisplayName, Reward)
};

/// A mission with the player's progress in it.
struct Mission {
  std::chrono::milliseconds RemainingTime() const { return std::chrono::milliseconds(RemainingTimeMS); }
  bool IsAchieved() const { return Achieved >= static_cast<float>(Amount); }
  float ProgressPercent() const { return IsAchieved() ? 100.f : Achieved * 100.f / static_cast<float>(Amount); }

  int Id = 0;
  std::string Type;
  TimeScope Scope = TimeScope::Daily;
  std::string DisplayName;
  /// The target.
  int Amount = 0;
  /// The progress, which may pass the target.
  float Achieved = 0.f;
  driftshot::Reward Reward;
  /// What was left of its period when the missions were loaded.
  int64_t RemainingTimeMS = 0;
  bool RewardHasClaimed = false;
  JSON_FIELDS(Id, Type, Scope, DisplayName, Amount, Achieved, Reward, RemainingTimeMS, RewardHasClaimed)
};

/// Missions are shared, so that a row on screen sees the claim that the game services record.
using MissionList = std::vector<std::shared_ptr<Mission>>;

/// The whole state of the missions, as it is stored.
struct MissionsResult {
  /// The pool that active missions are drawn from.
  MissionList AllMissions;
  /// The active ones.
  MissionList Missions;
  /// Whether the box for finishing all of a period's missions has been given.
  bool DailyLootBoxGranted = false;
  bool WeeklyLootBoxGranted = false;
  bool MonthlyLootBoxGranted = false;
  /// The local date and time of the last start.
  std::string LastTimeLoaded;
  JSON_FIELDS(AllMissions, Missions, DailyLootBoxGranted, WeeklyLootBoxGranted, MonthlyLootBoxGranted, LastTimeLoaded)
};

/// The missions of one period, in list order.
MissionList MissionsOfScope(const MissionList& missions, TimeScope scope);

}  // namespace driftshot
