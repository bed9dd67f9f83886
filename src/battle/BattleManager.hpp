#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/MatchState.hpp"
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
class BattleManager : public SingletonObj<BattleManager>, private MatchState {
 public:
  using MatchState::FirstStrikes;
  using MatchState::FixedProjectileType;
  using MatchState::kNoBooster;
  using MatchState::WaitState;
  using MatchState::WinTeam;

  /// Where the match stands. Other files change it through the operations below.
  const MatchState& State() const { return *this; }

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

  // Plain access: the match state's fields keep their names, and these change them.

  void SetTeamBuild(Ref<TeamBuild> teams) { _TeamBuild = teams; }
  void SetPlayerTeamIndex(int side) { PlayerTeamIndex = side; }
  void SetAiDifficulty(float difficulty) { AI_Difficulty = difficulty; }
  void SetGameRound(int round) { GameRound = round; }
  void SetGameEnded(bool ended) { GameEnded = ended; }
  void SetMatchDamageEnded(bool ended) { m_MatchDamageEnded = ended; }
  void SetTeamRound(int side) { TeamRound = side; }
  void SetTeamPlayerIndex(std::array<int, 2> slots) { TeamPlayerIndex = slots; }
  void SetWaitState(WaitState state) { _WaitState = state; }
  void SetAttackStateIsReady(bool ready) { AttackStateIsReady = ready; }
  void SetAttackState(bool state) { AttackState = state; }
  void SetAimingOnWindowsUIEnable(bool windowIsOpen) { WindownUI_IsOpen = windowIsOpen; }
  void SetInMatchAd(bool taking) { InMatchAd = taking; }
  void SetShootWithBooster(bool paid) { m_ShootWithBooster = paid; }
  void SetLastShotAngle(float degrees) { m_LastShotAngle = degrees; }
  void SetControllerAllCrew(bool all) { ControllerAllCrew = all; }
  void SetShotWithTeamAttack(bool withTeamAttack) { m_ShotWithTeamAttack = withTeamAttack; }
  void SetAiTeamAttackScore(float score) { m_AiTeamAttackScore = score; }
  void SetSharkRound(int round) { SharkRound = round; }
  void SetSharkDamageState(bool biting) { m_SharkDamageState = biting; }
  /// Counts one more of the sharks' sprites, and answers how many there have been.
  int IncreaseSharkCounter() { return ++m_SharkCounter; }
  void SetLeftExplosiveBarrel(bool due) { m_LeftExplosiveBarrel = due; }
  void SetRightExplosiveBarrel(bool due) { m_RightExplosiveBarrel = due; }
  void SetMysteryBoxShouldAppear(bool due) { m_MysteryBoxShouldAppear = due; }
  void SetLockedShooting(bool locked) { LockedShooting = locked; }
  void SetPlayerFixedAim(bool fixed) { PlayerFixedAim = fixed; }
  void SetDisableFriendlyFire(bool disabled) { DisableFriendlyFire = disabled; }
  void SetFixedShooting(FixedProjectileType type) { _FixedProjectileType = type; }
  void SetFixedHitPosition(Ref<SceneObject> target) { FixedHitPosition = target; }
  void SetDestroyAllRaftPiecesAtHit(bool destroy) { DestroyAllRaftPiecesAtHit = destroy; }
  void SetDestroyAllRaftCharactersAtHit(bool destroy) { DestroyAllRaftCharactersAtHit = destroy; }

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
