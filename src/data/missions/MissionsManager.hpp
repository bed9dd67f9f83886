#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/singletons/Singleton.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/missions/Mission.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {

/// Remembers the missions that the player is working on, and tallies the match that is being played.
class MissionsManager : public Singleton<MissionsManager> {
 public:
  // Missions

  /// Adopts the missions as the game services have them, and saves them.
  void InitialiseManager(std::shared_ptr<MissionsResult> result);

  const MissionList& ReturnMissionArray() const { return m_MissionItems; }
  MissionList ReturnMissions(TimeScope scope) const { return MissionsOfScope(m_MissionItems, scope); }
  /// The first mission that is not achieved yet, or none.
  std::shared_ptr<Mission> ReturnFirstAvailableMission() const;
  int ReturnAchievedAmount(TimeScope scope) const;
  bool AreMissionsComplete(TimeScope scope) const;
  bool ReturnIsLootBoxGranted(TimeScope scope) const;

  /// Whether a mission's reward, or the box for finishing them all, can be claimed.
  bool HasRewardWaiting() const;
  bool HasRewardWaiting(TimeScope scope) const;
  /// Makes the badge of a scope, or of all three, say whether a reward is waiting.
  void HasRewardWaitingCheck(TimeScope scope) const;

  /// Negative once the period is over, since missions are only renewed at a start.
  TimeSpan ReturnMissionRemainingTime(TimeScope scope) const;

  // The match

  /// Starts a new tally. Until this is first called, the tally is that of a normal match.
  void InitialiseMatchFinishedData(MatchType type) { m_MatchFinishedData = {.Type = type}; }
  const MatchFinishRequest& ReturnMatchData() const { return m_MatchFinishedData; }
  MatchType ReturnMatchType() const { return m_MatchFinishedData.Type; }

  void PlayerWon(bool won) { m_MatchFinishedData.Won = won; }
  void PlayerRaftSunkt() { m_MatchFinishedData.PlayerRaftSunk = true; }
  void EnemyRaftSunkts() { m_MatchFinishedData.EnemyRaftSunk = true; }

  void BoosterUse(std::string_view id);
  void WeaponUse(std::string_view id);
  /// Notes that a shot of the player's side has hit; `OnRoundFinish` counts it.
  void Hit(bool isWeapon, std::string_view id);
  /// Counts at most one hit. A booster's comes first, and a weapon's then waits for the next round.
  void OnRoundFinish();

  void ShotFired() { ++m_MatchFinishedData.ShotsFired; }
  void ShotMissed() { ++m_MatchFinishedData.ShotsMissed; }
  void DealtDamage(float amount) { m_MatchFinishedData.DamageDealt += amount; }
  void HeadShot() { ++m_MatchFinishedData.Headshots; }
  void CrewMemberHit() { ++m_MatchFinishedData.CrewMemberHit; }
  void RaftHit() { ++m_MatchFinishedData.RaftPieceHit; }
  void EnemyCrewMemberEliminated();
  void OwnCrewMemberEliminated();
  void EnemyRaftPieceDestroyed() { ++m_MatchFinishedData.DestroyedEnemyRaftPieces; }
  void PlayerRaftPieceDestroyed() { ++m_MatchFinishedData.DestroyedOwnRaftPieces; }

  void SeagalHit() { ++m_MatchFinishedData.SeagullHits; }
  void SharkHit() { ++m_MatchFinishedData.SharkHits; }
  void HighAngleHit() { ++m_MatchFinishedData.HighAngleHits; }
  void FirstHeadshot() { m_MatchFinishedData.FirstHeadshot = true; }
  void OneShotKill() { ++m_MatchFinishedData.OneShot1Kills; }
  void OneShotDoubleKill() { ++m_MatchFinishedData.OneShot2Kills; }
  void OneShotTripleKill() { ++m_MatchFinishedData.OneShot3Kills; }
  void FriendlyShot() { ++m_MatchFinishedData.FriendlyFires; }
  void FriendlyKill() { ++m_MatchFinishedData.CrewKills; }

  /// The player's are the barrels over the opponent's raft, and the enemy's those over the player's.
  void PlayerTouchedBarrel();
  void PlayerUsedBarrel();
  void EnemyTouchedBarrel();
  void EnemyUsedBarrel();

 private:
  BoosterUsage* FindUsage(std::string_view boosterId);

  MissionList m_MissionItems;
  bool m_DailyLootBoxGranted = false;
  bool m_WeeklyLootBoxGranted = false;
  bool m_MonthlyLootBoxGranted = false;
  /// The missions' remaining times count from here.
  DateTime m_LastDownloadedTime;

  MatchFinishRequest m_MatchFinishedData;
  bool m_BoosterHasHit = false;
  bool m_WeaponHasHit = false;
  std::string m_LastBoosterId;
  std::string m_lastWeaponId;
};

}  // namespace driftshot
