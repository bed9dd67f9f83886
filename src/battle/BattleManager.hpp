#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/Sides.hpp"
#include "battle/TeamBuild.hpp"
#include "core/GameConstants.hpp"
#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class CrewMember;
class Sprite;
enum class ItemType;
enum class MatchType;
struct MatchFinishResult;

/// Runs one match: whose turn it is, the shot in flight, and the waits between two turns. Crew, projectiles, hazards,
/// the camera and the screen report to it. Each topic below has a source file of its own.
///
/// A turn goes: `PlayerSelection`, a shot or a time-out, the camera's flight to the other raft, `OnReachRaft`, now and
/// then a shark, and the crew's walk back to their places.
class BattleManager : public SingletonObj<BattleManager> {
 public:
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
  /// The special shots: feats of the player's that add to the match's score.
  enum class SS_Types {
    HighAngleHit,
    FirstHeadshot,
    Kill,
    DoubleKill,
    TribleKill,
    SharkHit,
    SeagullHit,
    RaftSink,
    TeamKill,
    FriendlyFire,
  };

  static constexpr int kNoBooster = -1;
  static constexpr float m_MinShotPower = 1.f;
  static constexpr float m_MaxShotPower = 22.f;
  static constexpr float m_MaxAimDragDistance = 6.f;

  static constexpr float GetMinShotPower() { return m_MinShotPower; }
  static constexpr float GetMaxShotPower() { return m_MaxShotPower; }
  /// The drag, in world units, that gives full power.
  static constexpr float GetMaxAimDragDis() { return m_MaxAimDragDistance; }
  /// Half the spread, in degrees.
  float GetMachineGunAngle() const { return m_MachineGunAngle; }

  /// The kind of match that the home screen set up. It outlives the scenes.
  static std::optional<MatchType> BattleType();
  static void SetBattleType(std::optional<MatchType> type);

  // The teams

  TeamBuild::Team& TeamOf(int side) const { return _TeamBuild->_teams.at(side); }
  /// Also true for a slot that holds nobody.
  bool IsDead(int side, int slot) const;
  /// The living, in the order of their slots.
  std::vector<Ref<CrewMember>> GetCrewMembers(int side) const;
  /// The member in the active slot of the side on turn; empty once it has left the scene.
  Ref<CrewMember> ActiveMember() const { return TeamOf(TeamRound).Member(TeamPlayerIndex[TeamRound]); }
  bool IsPlayersTurn() const { return TeamRound == PlayerTeamIndex; }

  // From one turn to the next

  /// Readies it for a match.
  void Initialize();
  void ResetInstancedData();
  /// The camera has arrived at the side on turn.
  void OnReachRaft();
  void OnDestroyShark();
  void OnResetCrewPosition() { BeginWait(WaitState::WaitResetCrewPosition); }
  /// Walks everybody back to their places, one at a time, and then starts the turn.
  void CheckCrewPositions();
  /// A walk is over, however it went.
  void CrewMemberReachedInitialPosition();
  /// The same, but only heeded if that member is the one whom everybody is waiting for.
  void OnWalkEnded(const CrewMember& walker);
  void IncreaseGameRound();
  /// The turn clock has run out.
  void TimerEnded();
  /// Passes the turn without a shot.
  void ChangeRound();
  void StopTurnCounter();
  void PauseBattleProcess(bool paused) { m_PauseBattleProcess = paused; }
  /// A member of that side has died.
  void ReduceTeamHealth(int side);
  /// Numbers the wreckage, from 1.
  int OnGetFloatRaftPieceCounter() { return ++m_FloatingRaftPiecesCounter; }

  // The start of a turn, and the player's choices

  /// Lets delayed damage strike the side on turn, and goes on.
  void PlayerSelection();
  void ContinuePlayerSelectionProcess();
  void SetRoundTurnCounter();
  /// The lessons of the first match after the tutorial.
  void CheckTutorialSteps();
  void PlayerShootCheck();
  /// Gives the turn to the whole crew.
  void CrewSelection();
  void SetTeamAttackState(int side, bool state);
  void SelectPlayer(Ref<CrewMember> member);
  /// A member's slot in its side's list.
  static int GetCorrectCrewIndex(const CrewMember& member);
  /// Hands the turn to the next living member.
  void ChangeCrewOrder();
  void HideAllPlayerWeapons();
  /// Takes control from every living member, and answers how many they are. Does nothing in the tutorial.
  int StopCrewControllers();
  void OnCrewShoot();
  /// Lets the player's crew be hurt again after a scripted shot.
  void SetFireSequence(bool);
  /// A developer's shortcut.
  void InstaWin();

  // The opponent's turn

  void AIShootCheck();
  void BoosterCheck();
  static bool Rule_UseBoostersState();
  static bool Rule_UseTeamAttackState();
  /// Takes one booster from the stock and answers its kind, or `kNoBooster`.
  int GetAiBoostersIndex();
  bool AI_HasFreeSpaceForTeamAttack() const;
  /// Shoots, or else walks to where it can, or else chops its way free.
  void CrewShotAI();
  /// The shooter found every pose of its arm blocked by its own side: somebody else takes the shot this turn.
  void PassBlockedAiShot();
  /// A living member of the side that `side` is fighting, at random; empty if there is none.
  Ref<SceneObject> GetAiTarget(int side) const;
  void FillUpAITeamAttack() { m_AiTeamAttackScore = kFullTeamAttack; }
  /// Has the opponent answer with the emoji that the player showed.
  void AiUsePlayerEmoji(Sprite sprite);

  // The shot in flight

  /// Announces that many more projectiles. The shot is over when each has reported its end.
  void SetMaxTargets(int count) { m_MaxProjectiles += count; }
  /// What one side's shots of this match struck first. A split ball counts with its launch.
  struct FirstStrikes {
    int launched = 0;
    int ownRaft = 0;
    int ownCrew = 0;
    int otherSide = 0;
  };
  void NoteLaunch(int side) { ++m_FirstStrikes.at(side).launched; }
  void NoteFirstStrike(int side, int struckSide, bool struckCrew);
  const FirstStrikes& FirstStrikesOf(int side) const { return m_FirstStrikes.at(side); }
  void OnProjectileDestroyed(bool hitOpponent);
  void OnProjectileDestroyedWithDelay(bool hitOpponent);
  /// Forgets the shot, for a barrel that takes the turn over.
  void HardResetProjectilesValues();
  /// A launch, which may also bring a barrel or the mystery box.
  void SetCurrentProjectile(Ref<SceneObject> projectile);
  void SetCurrentProjectileType(ItemType type) { m_CurrentProjectileType = type; }
  ItemType ReturnCurrentProjectileType() const { return m_CurrentProjectileType; }
  void SetCurrentBoosterId(std::string id) { m_CurrentBoosterId = std::move(id); }
  const std::string& ReturnCurrentBoosterID() const { return m_CurrentBoosterId; }
  void SetCurrentWeaponId(std::string id) { m_CurrentWeaponId = std::move(id); }
  const std::string& ReturnCurrentWeaponID() const { return m_CurrentWeaponId; }
  void BlockInputOnCurrentProjectile(bool blocked);
  /// Awards a special shot, if it was the player's.
  void SpecialShot_Enum(int shootingSide, int hitSide, SS_Types kind);
  int GetSpecialShotScore() const { return ss_Score; }
  static void ShowFloatDamage(Vec2 position, float amount, bool isHeal);
  static void ShowFloatDamageClanMember(Vec2 position, const std::string& name, float amount, bool isHeal);

  // Hazards

  /// Sends the round's shark under the raft of the side on turn.
  void OnSharkAttack();
  void SetLureLastPosition(Vec2 position) { m_LastLurePosition = position; }
  /// Sends a shark under the raft that is nearer to the lure. The shark then ends the shot.
  void OnLureSharkAttck();
  Ref<SceneObject> GetBarrelLeft() const { return m_BarrelLeft; }
  Ref<SceneObject> GetBarrelRight() const { return m_BarrelRight; }

  // The end

  /// Decides the match if that side has nobody left. The ending itself plays in place of the next turn.
  void CheckTeamHealth(int side);
  void WinSequence();
  void LoseSequence();
  void PlayWinAnimation(int side);
  /// Counts and pays the match, once, and opens its last screen.
  void OnGameEnded(bool won);
  bool IsResultIn() const { return m_ResultIsIn; }

  // Plain access

  void SetTeamRound(int side) { TeamRound = side; }
  void SetAttackState(bool state) { AttackState = state; }
  void SetAiDifficulty(float difficulty) { AI_Difficulty = difficulty; }
  void SetFixedShooting(FixedProjectileType type) { _FixedProjectileType = type; }
  void SetFixedHitPosition(Ref<SceneObject> target) { FixedHitPosition = target; }
  void SetAimingOnWindowsUIEnable(bool windowIsOpen) { WindownUI_IsOpen = windowIsOpen; }
  int SharkCounter() const { return m_SharkCounter; }
  bool ShotWithTeamAttack() const { return m_ShotWithTeamAttack; }
  int InkGlueStatus() const { return m_InkGlueStatus; }
  int IceBlockStatus() const { return m_IceBlockStatus; }
  float AiTeamAttackScore() const { return m_AiTeamAttackScore; }
  int AiBoosterIndex() const { return m_AiBoosterIndex; }
  bool TimerHasEnded() const { return m_TimerHasEnded; }
  bool MatchDamageEnded() const { return m_MatchDamageEnded; }
  bool SharkDamageState() const { return m_SharkDamageState; }
  bool ShootWithBooster() const { return m_ShootWithBooster; }
  float ShotAngle() const { return m_LastShotAngle; }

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

 private:
  class Probe;

  // BattleManager.cpp
  void OnStart() override;
  void OnDisable() override;
  void Update() override;
  void BeginWait(WaitState state);
  void OnWaitEnded(WaitState state);
  void ChangeTurnAfterShot();
  void CrewChangePositionOrder();
  void StartTurn();

  // BattleManagerTurns.cpp
  bool StrikeWithTimedDamage();
  void ShootWithRandomMember();

  // BattleManagerAi.cpp
  void StockAiBoosters();
  std::vector<int> ShuffledLivingSlots(int side) const;
  /// Each of these two is false when it finds no free line of fire.
  bool CrewShotAI_Step1_TryToShoot(const Probe& probe, const std::vector<int>& order);
  bool CrewShotAI_Step2_MoveToNewPosition(const Probe& probe, const std::vector<int>& order);
  void StartShootAI();
  Routine TryToShootAgain();
  Routine AI_ControllAllCrewMembers();
  Routine RaiseTeamAim();
  void CancelAiTurn();

  // BattleManagerShots.cpp
  void WreckTargetRaft();
  void FinishShot(bool hitOpponent);

  // BattleManagerHazards.cpp
  bool SendShark(int side, bool lured);
  void RollBarrel();
  void RollMysteryBox();

  // BattleManagerEnding.cpp
  /// False if it has begun already.
  bool BeginEnding(int winner, std::string_view cue);
  void Celebrate(int side);
  void OnMatchCounted(bool won, const MatchFinishResult& result);
  Routine ShowEndGameUI(bool won, int soft, int score);

  float m_MachineGunAngle = 7.f;
  /// In walking order.
  std::vector<Ref<CrewMember>> m_CrewMembersOutOfPosition;
  /// How many have still to arrive, and who is next to set off.
  int m_CrewOutOfPosition = 0;
  int m_CrewOutOfPositionOrder = 0;
  /// The opponent's wait for its axe, or its team attack.
  RoutineHandle m_AiRoutine;
  /// Those of the opponent's crew whose every aim runs into their own side from where they stand, this turn.
  std::vector<int> m_AiBlockedSlots;

  ItemType m_CurrentProjectileType{};
  std::string m_CurrentBoosterId;
  std::string m_CurrentWeaponId;
  Vec2 m_LastLurePosition{0.f};

  bool m_Rule_Match2_AiFixedShot = false;
  bool m_Rule_Match2_PlayerPressSwipeButton = false;
  bool m_Rule_Match2_TeamAttack = false;
  bool m_EndingHasBegun = false;
  bool m_ResultIsIn = false;
};

}  // namespace driftshot
