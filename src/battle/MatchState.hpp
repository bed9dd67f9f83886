#pragma once

#include <array>

#include "battle/Sides.hpp"
#include "battle/TeamBuild.hpp"
#include "engine/base/Ref.hpp"

namespace driftshot {

class SceneObject;

/// Where a match stands, as plain values: the battle manager keeps it, and the rest of the game reads it there.
struct MatchState {
  enum class WaitState {
    None,
    WaitOnProjectileDestroyed,
    WaitOnReachedRaft,
    WaitResetCrewPosition,
    WaitSelectCrewMember,
    WaitSharkAttack,
    WaitSharkAttackEnd,
  };
  enum class WinTeam { Left_0, Right_1 };
  /// What the tutorial can force the next shot to be.
  enum class FixedProjectileType {
    None,
    TennisBall,
    AcidBall,
    Fireball,
    CannonBall,
    B_Rocket,
    B_Glove,
    B_Dynamite,
    B_Granade,
    B_Lure,
    B_Multiball,
    B_BallsBall,
    B_Sledhammer,
  };
  /// What one side's shots of this match struck first. A split ball counts with its launch.
  struct FirstStrikes {
    int launched = 0;
    int ownRaft = 0;
    int ownCrew = 0;
    int otherSide = 0;
  };

  static constexpr int kNoBooster = -1;

  /// Set by the scene.
  Ref<TeamBuild> _TeamBuild;

  // The match
  int PlayerTeamIndex = kPlayerSide;
  /// How well the opponent aims, from 0 to 1.
  float AI_Difficulty = 0.f;
  /// Finished turns.
  int GameRound = 0;
  /// The match is decided.
  bool GameEnded = false;
  WinTeam m_WinTeam = WinTeam::Left_0;
  /// A hull has sunk, and nothing is hurt any more.
  bool m_MatchDamageEnded = false;
  /// The player's points for special shots.
  int ss_Score = 0;
  bool ss_FirstHeadshot = false;
  int m_MatchesPlayed = 0;
  int m_FloatingRaftPiecesCounter = 0;
  int EquipedClanBooster = 0;

  // The turn
  /// The side on turn.
  int TeamRound = kPlayerSide;
  /// Each side's active crew slot.
  std::array<int, 2> TeamPlayerIndex{};
  WaitState _WaitState = WaitState::None;
  /// Runs from 0 to 1 during a wait.
  float WaitCounter = 0.f;
  /// Holds the two waits that lead into a turn.
  bool m_PauseBattleProcess = false;
  /// The opening fly-over is over.
  bool AttackStateIsReady = false;
  /// The side on turn may aim and fire now.
  bool AttackState = false;
  bool WindownUI_IsOpen = false;
  /// The mystery box's offer is being taken.
  bool InMatchAd = false;
  bool m_TimerHasEnded = false;
  /// Turns left of each affliction, or -1.
  std::array<int, 2> TeamSleep{-1, -1};
  int m_InkGlueStatus = -1;
  int m_IceBlockStatus = -1;

  // The shot
  /// The one that was launched last.
  Ref<SceneObject> m_CurrentProjectile;
  /// How many have still to report their end.
  int m_MaxProjectiles = 0;
  std::array<FirstStrikes, 2> m_FirstStrikes{};
  /// The player's booster has been paid for.
  bool m_ShootWithBooster = false;
  /// In degrees.
  float m_LastShotAngle = 0.f;
  int m_KillCounter = 0;

  // Team attacks
  std::array<bool, 2> TeamAttackState{};
  /// The whole crew of the side on turn is aiming.
  bool ControllerAllCrew = false;
  int m_CrewCounterShots = 0;
  /// How many of them have still to fire.
  int m_CrewCounterProjectiles = 0;
  bool m_ShotWithTeamAttack = false;
  float m_AiTeamAttackScore = 0.f;
  int AiTeamAttackProjectile = 0;

  // The opponent's boosters, as places in the list of booster templates
  std::array<int, 3> m_AiBoosterTypes{};
  std::array<int, 3> m_AiBoosterAmount{};
  /// That of its coming shot.
  int m_AiBoosterIndex = kNoBooster;

  // Hazards
  /// Sharks come when `SharkRound` has counted up to this.
  int SharkAttackRound = 0;
  int SharkRound = 0;
  /// Sharks come in pairs of turns, and the first of a pair has been.
  bool Fm_irstSharkAttack = false;
  /// Keeps each new shark's sprites in front of the last one's.
  int m_SharkCounter = 0;
  /// A round's shark is biting.
  bool m_SharkDamageState = false;
  Ref<SceneObject> m_Shark;
  bool m_LeftExplosiveBarrel = false;
  bool m_RightExplosiveBarrel = false;
  Ref<SceneObject> m_BarrelLeft;
  Ref<SceneObject> m_BarrelRight;
  bool m_MysteryBoxShouldAppear = false;
  /// It has appeared.
  bool m_IsMysteryBox = false;
  Ref<SceneObject> m_FloatingMysteryBox;

  // Set by the tutorial
  /// A release fires nothing.
  bool LockedShooting = false;
  bool PlayerFixedAim = false;
  bool DisableFriendlyFire = false;
  FixedProjectileType _FixedProjectileType = FixedProjectileType::None;
  /// What the opponent must aim at.
  Ref<SceneObject> FixedHitPosition;
  /// These two befall the other raft when the shot ends.
  bool DestroyAllRaftPiecesAtHit = false;
  bool DestroyAllRaftCharactersAtHit = false;
};

}  // namespace driftshot
