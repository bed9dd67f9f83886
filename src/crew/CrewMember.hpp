#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "crew/CrewAim.hpp"
#include "crew/CrewHealth.hpp"
#include "engine/base/Color.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Animator;
class Camera;
class CrewMemberHelper;
class CrewTargetPosition;
class ParticleSystem;
class PyramidWarManager;
class ShieldController;
class Sprite;
class SpriteRenderer;
class TeamBuild;
class UI_FlashEffect;
class WeaponTrajectory;
class WorldText;
struct AimSweep;
struct PlannedShot;
enum class WeaponAbility;

/// One character of a crew. It stands on a cell of its raft, walks, aims, fires, is hit and falls into the sea.
/// Away from a battle only its looks are used. Each topic below has a source file of its own. How it fares and where it
/// aims are plain values of their own, which keep their names here.
class CrewMember : public Component, public ContactListener, public CrewHealth, public CrewAim {
 public:
  /// Chooses the voice, and how far the head and arms sit above the hips.
  enum class BodyType { Baby, Standard, Woman, Big };
  /// Why it is walking, which decides what happens when it arrives.
  enum class WalkType { Empty, SwapPosition, ReturnToPosition, MoveToNewPosition, MoveToNewPositionAI };
  /// In the pyramid mode the mode's manager does all the acting.
  enum class ControllerType { Normal, PyramidWar };

  struct Sockets {
    Ref<SceneObject> head_socket;
    Ref<SceneObject> handR_socket;
    Ref<SceneObject> LeftEye_socket;
    Ref<SceneObject> RightEye_socket;
    Ref<SceneObject> mouth_socket;
    Ref<SceneObject> front_Socket;
    Ref<SceneObject> rear_socket;
    Ref<SceneObject> BodyBone;
    Ref<SceneObject> HeadBone;
    Ref<SceneObject> LeftArm;
    Ref<SceneObject> RightArm;
  };
  struct AimSystem {
    Template aimDragTemplate;
  };
  struct Events {
    Event<> onStartAiming;
  };
  struct PyramidWarTab {
    int SkinIndex = 0;
    int WeaponIndex = 0;
  };

  /// The member that a collider belongs to, be it its body or the marker on its home cell; empty for any other.
  static Ref<CrewMember> Of(Ref<Collider> collider);

  // Set-up and control

  /// Readies it for a battle: health, skin, weapon and the marker on its home cell.
  void SetupCharacter(int teamIndex, int crewID);
  void SetupCardValues(int teamIndex);
  /// Gives it the turn, with its weapon drawn, or takes the turn away.
  void ControllPlayerState(bool state);
  /// Hands it over to the game to play.
  void IsAi() { IsAI = true; }

  void CreateEffectContainer();
  void ClearEffectContainer();
  /// Lets the ability effect that is playing die away, which takes as long as that effect itself says.
  void StopEffects(float destroyAfterDelay);

  bool IsDead() const { return isDead; }
  int TeamIndex() const { return m_TeamIndex; }
  int CharacterIndex() const { return m_CrewID; }
  int GetCrewIndex() const { return m_CrewID; }
  Ref<CrewMemberHelper> GetHelper() const { return m_Helper; }
  float GetPlayerHealth() const { return health; }
  Ref<Animator> GetAnimator() const { return anim; }
  Ref<SceneObject> GetEquipedWeapon() const { return spawnedWeapon; }
  bool GetCanFireState() const { return canFire; }
  const std::string& GetWeaponID() const { return m_CurWeaponID; }
  int GetClanCardHealth() const { return m_ClanCardHealth; }
  float GetClanCardScoreMul() const { return m_ClanCardScoreMul; }
  int GetClanCardDamage() const { return m_ClanCardDamage; }

  /// From `valueA` to `valueB` as `t` goes from `max` down to `min`.
  static float GetLerpValue(float valueA, float valueB, float t, float min, float max);
  static float GetPercentageValue(float value, float percentage);

  // Looks and voice

  /// Dresses it in a skin, or in the hero's if there is no such skin.
  void SetCharacterSprites(const std::string& skinId);
  /// Also moves the skin into the band of sorting orders that belongs to its crew id.
  void SetCharacterSkin(std::span<const Sprite> spriteSkin, const std::string& id);
  /// Changes the skin and leaves the sorting alone.
  void UpdateCharacterSkin(const std::string& skinId);
  void SetBodyType(const std::string& skinId);
  std::vector<Sprite> GetRandomCharacterSprites();
  static int GetSkinIndexBySkinID(std::string_view skinID);
  /// Moves every sprite to a sorting layer, and raises its order.
  void SetSpriteLayer(int incValue, std::string_view sortingName);
  /// Moves something that it has just been given into its skin's sorting layer and band of orders.
  void SortWithSkin(const SceneObject& object) const;
  /// Shows or removes the scared face.
  void SetFacialExpression(bool state);
  void SetWinAnimation();
  void SetWinAnimation(float timer);
  /// Puts its animation out of step with its mates'.
  void SetAnimationRandomness();
  void HideHealthbar();
  void PlayFireSounds();
  void PlayCrewMemberSound();

  // Walking and the axe

  /// Sets off along the path that `PathFinding` has written.
  void StartWalking(WalkType walkType);
  void StopWalking();
  /// The marker on its home cell; empty once it is dead.
  Ref<SceneObject> GetCrewTargetPosition() const;
  void SetCrewTargetPosition(Vec2 position);
  bool IsOutOfPosition() const;
  /// Whether its home cell has been filled, or has lost its floor.
  bool IsOldPositionDestroyed() const;
  /// The player's axe: breaks the piece in front, and the turn goes on.
  void DestroyFrontPiece();
  /// The opponent's axe: breaks a piece to the right, or else to the left. False when there is none.
  bool DestroyRaftPieces();

  // The player's aim

  void StartAiming();
  void AimingUpdate(Vec2 screenPosition);
  void PlayerAim(Vec2 dragPosition);
  /// The release, which fires if the drag was long enough.
  void StopAiming();
  /// Its turn is over: drops the player's drag, or the opponent's aiming, without a shot.
  void TimeEnded();
  void ResetAimToCenter();
  static bool GetScreenAimBounds(Vec2 screenPosition);

  // The weapon in its hand

  /// Draws its own weapon, unless it holds one.
  void SpawnWeapon();
  /// Puts a weapon in its hand without recording it as the held one. The empty id stands for the equipped weapon.
  Ref<SceneObject> SpawnWeapon(const std::string& weaponID, bool weaponReady);
  void SpawnPyramidWeapons();
  /// Shows or puts away a weapon in the dressing room. `index` is the crew slot whose skin it wears.
  void EquipWeaponAnimation(bool show, const std::string& weaponID, int index);
  void EquipeWithDelay(bool show, const std::string& weaponID, int index);
  void HideWeapon();
  void RemoveWeapon();
  /// The held weapon's muzzle, whose down axis is the line of fire. Empty without a weapon.
  Ref<SceneObject> Muzzle() const;

  // Firing

  /// Whether that side's coming shot is the weapon's own, as opposed to a booster.
  static bool ShootWithWeapon(int teamIndex);
  int GetProjectilesCounter(int teamIndex) const;
  /// Whether a straight shot would run into a raft or a crew member close by, along the line of fire or turned off it
  /// by `turn` degrees.
  bool LaserRayState(float turn = 0.f) const;
  void SetHealer(float healValue);
  void SetShield(Ref<ShieldController> shield) { m_CurrentShield = shield; }
  void SetFireSequence(bool status) { m_FireSequence = status; }

  // Played by the game

  /// Picks a target, sweeps the arm, finds the power and fires.
  void AiShoot();
  void AI_TeamAttack(float fixedShotPower, int teamIndex);
  void AI_TeamControl(float fixedAimAngle);
  void SetAIDifficultyMult(float multiplier) { m_DifficultyMultiplier = multiplier; }
  /// Whether the shot in hand, at the arm's pose and power, would run into a raft or crew on its way out. A machine
  /// gun's rounds are followed through the whole of its spread.
  bool IsAimBlockedNow() const;

  // Damage

  /// A hit point of zero pushes nobody. `hitCounter` is how many members the projectile has hit so far.
  void SetDamage(float damage, Vec2 hitPoint = Vec2(0.f), bool isHeadshot = false, int hitCounter = 0,
                 float pushForce = 0.f);
  /// Damage from the sea or a sinking hull, which being in the middle of a shot does not ward off.
  void SetUnavoidableDamage(float damage);
  void SetExplosionForce(Vec2 explosionPosition);
  void SetDamagePyramidWare(float damage, Vec2 hitPoint);
  void SetIceBlock(bool state);
  /// Without an object, splashes away the ink that sticks to it.
  void SetInkGlue(Ref<SceneObject> ink);

  // Damage that comes later, or spreads

  void SetTimedDamage(float timedDmg, int timedDmgRound);
  /// Also splashes whatever stands one unit behind the point.
  void SetTimedDamageBehind(float timedDmg, int timedDmgRound, float instantDamage, Vec2 point);
  void SetAcidRainDamage(float timedDmg, int timedDmgRound, float instantDamage);
  void SetFireDamageFrontBehindPosition(float damage, Vec2 hitPosition);
  /// Counts one turn down. Answers whether any damage struck, and whether the last that did was lethal.
  const std::array<bool, 2>& CheckForTimedDamage();

  // Set by the template

  BodyType _BodyType = BodyType::Baby;
  ControllerType _ControllerType = ControllerType::Normal;
  Sockets _sockets;
  AimSystem _aim;
  Events _events;
  Ref<Animator> anim;
  Ref<WeaponTrajectory> _WeaponTrajectory;
  Ref<WorldText> _WeaponName;
  /// In the order of a skin's sprites.
  std::vector<Ref<SpriteRenderer>> SkinParts;
  /// What is drawn among the skin's sprites now and then: the animations' faces, and the axe.
  std::vector<Ref<SpriteRenderer>> Props;
  Ref<SceneObject> PickAxe;
  Ref<SceneObject> hpObject;
  Ref<SceneObject> hpBar;
  Ref<SceneObject> HpBarRed;
  Ref<UI_FlashEffect> HealthFlashEffect;
  Ref<ParticleSystem> InkGluePS;
  Ref<SceneObject> IceBlockPS;
  Ref<ParticleSystem> IceBlockBreak;
  bool SwimWhenFallInWater = false;

  // Who it is, and how it fares

  int m_TeamIndex = 0;
  int m_CrewID = 0;
  bool IsAI = false;
  bool isDead = false;
  std::string m_CurWeaponID;
  float m_DifficultyMultiplier = 0.75f;
  Ref<CrewMemberHelper> m_Helper;
  Ref<SceneObject> EffectContainer;
  Ref<PyramidWarManager> m_PyramidWarMng;
  PyramidWarTab _PyramidWarTab;

  // Its turn

  bool canControll = false;
  /// From the player's release until the last shot has left. It cannot be hurt meanwhile.
  bool m_FireSequence = false;
  Ref<SceneObject> spawnedWeapon;

  // Its walk

  bool isWalking = false;
  /// From the end to the start.
  std::vector<Vec2> m_NodePath;
  /// The point being walked to, which counts down.
  int m_NodePathIndex = 0;

 private:
  /// The help that a shot which is going to miss may get from the sea's creatures.
  struct MissAssists {
    bool seagull = false;
    bool shark = false;
    Vec2 sharkPoint{0.f};
  };

  static constexpr std::string_view kHideWeaponCall = "HideWeapon";

  // CrewMember.cpp
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override { ApplyBoneOffsets(); }
  bool IsInBattle() const;
  bool MayActForItsSide() const;
  std::string ChooseWeapon() const;
  void PlaceMarker();
  void ShowWeaponInControls() const;
  void BreakPieceOnHead();
  void HurtThoseLandedOn();

  // CrewMemberLooks.cpp
  void DressForBattle();
  void WearSprites(std::span<const Sprite> sprites);
  void ApplyBoneOffsets();
  void PulseWithAcid();
  void TintSkin(Color color);
  void SetWinAnimationInvoke() { SetWinAnimation(); }
  void PlayHurtVoice(bool isHeadshot);

  // CrewMemberWalking.cpp
  void SimulateWalking();
  void FaceTravel();
  void Arrive();
  void ResumeTurnAfterSwap();
  void AbandonWalk();
  void FrontRaycast();
  Ref<SceneObject> PieceBeside(float side) const;
  Routine ChopPiece(Ref<SceneObject> piece, bool turnGoesOn);

  // CrewMemberAiming.cpp
  void Controls();
  void DropForgottenDrag();
  void ShowAimGuide();
  void HideAimGuides();
  bool IsAimBlocked() const;
  void PreviewShot();
  void EndDrag();
  void SetAimPose(float pose);
  void CentreAimSoon();
  Routine SetAimToCenter();

  // CrewMemberWeapon.cpp
  void HoldWeapon();
  void LeaveWeaponPose();
  void TakeWeaponPose();
  void DropWeapon();
  Ref<SceneObject> PutInHand(const Template& weapon) const;

  // CrewMemberFiring.cpp
  /// The ability that counts for the coming shot: none, if that is a booster.
  WeaponAbility ShotAbility() const;
  std::vector<PlannedShot> BeginFireCommand(bool byAi);
  void FirePlayerShots();
  void FireAiShots(float fixedShotPower);
  void HealCrew();
  Routine FireProjectile(PlannedShot shot);
  Routine FireProjectileAI(PlannedShot shot, float fixedShotPower);
  Routine ShootAutoAimWithDelay(MissAssists assists);
  void RegisterShot(const PlannedShot& shot);
  void Launch(float power, float rotation, const MissAssists& assists, bool cameraFollow);
  void AnnounceShot(const PlannedShot& shot, bool launched);
  void HideWeaponSoon();
  MissAssists AskForAssists();
  bool CheckSeagullMiss();
  Vec2 CheckSharkMiss();
  bool RollAssist(float laterChance) const;
  bool IsPlayersAfter(int finishedMatches) const;
  bool Rules_1_SharkSeagulChances() const { return IsPlayersAfter(1); }
  bool Rules_2_SharkSeagulChances() const { return IsPlayersAfter(2); }
  bool Rules_3_SharkSeagulChances() const { return IsPlayersAfter(3); }

  // CrewMemberAi.cpp
  Routine SimulateAiShooting();
  void StopAiShooting();
  bool PlaceAiTarget();
  int FirstFreeArc() const;
  /// Starts to chop the piece right in front, if there is one.
  bool ChopWhatIsInTheWay();
  /// A piece of its own raft, not the hull, that its shot would run into, if the axe reaches it.
  Ref<SceneObject> OwnPieceInTheWay() const;
  /// Turns the arm to the nearest pose whose shot clears what is in the way, at the same power. False if none does,
  /// and the arm stays; a machine gun then takes the nearest pose whose line of fire clears it, if there is one.
  bool TurnToClearPose();
  /// Turns the arm to the nearest pose that `blocked` does not find blocked. False if none, and the arm stays.
  bool TurnToPoseWhere(bool (CrewMember::*blocked)() const);
  Routine SweepAim(AimSweep sweep);
  Routine Feint();
  Routine SwingArm(float to, float step, float wait);
  Routine SearchPower(float cap);

  // CrewMemberDamage.cpp
  void OnTriggerEnter(const Contact& contact) override;
  void TakeDamage(float damage, Vec2 hitPoint, bool isHeadshot, int hitCounter, float pushForce);
  float GetPreviousCrewHealth() const;
  void ShowHealth(float previousCrewHealth);
  void FillSpecialAttack(float damage);
  void HitCrewMember(Vec2 hitPoint, float pushForce, bool isHeadshot);
  void HitCrewMemberEffects(Vec2 hitPoint, bool isHeadshot, int hitCounter);
  void Flinch(Vec2 hitPoint);
  void Throw(Vec2 hitPoint, float pushForce, bool hurtsOthers);
  void KillCrewMember(Vec2 hitPoint, float pushForce);
  void FallThroughRaft();
  Routine ResetHpRedBar();
  Routine DamageEffect();
  Routine ShowHeadshotHitUI(float delay, Vec2 startPosition);

  int m_ClanCardHealth = kFullHealth;
  float m_ClanCardScoreMul = 1.f;
  int m_ClanCardDamage = 0;

  Ref<Camera> _cam;
  Ref<Body> _rig;
  Ref<Collider> m_Collider;
  Ref<TeamBuild> m_teamBuild;
  /// Set a second after the set-up. Until then it only stands there.
  bool m_StartDelay = false;

  std::vector<Ref<SpriteRenderer>> m_CrewParts;
  Ref<SceneObject> m_FacialExpression;
  /// How far the bones have been moved from the template's build: the body, and all above it.
  float m_BodyLift = 0.f;
  float m_HeadLift = 0.f;
  float m_AcidEffectCounter = 0.f;
  bool m_AcidEffectInc = false;

  WalkType _WalkType = WalkType::Empty;
  Ref<CrewTargetPosition> m_CrewTargetPosition;
  bool canChangePosition = false;
  Vec2 m_LastPosition{0.f};
  Vec3 m_LastDirection{1.f};

  Vec2 clickPosition{0.f};
  Ref<SceneObject> aimDragClone;
  RoutineHandle m_SetAimToCenter;
  RoutineHandle m_SimulateAiShooting;
  Ref<SceneObject> m_AiTarget;

  /// Thrown by a hit, and not yet at rest.
  bool m_IsOnAir = false;
  bool m_ApplyDamageToOthers = false;
  /// The push of a hit is waiting for the next physics step.
  bool m_HitForce = false;
  Vec2 m_HitForceDir{0.f};
  bool m_HasSplashed = false;
  float m_RedHP = 0.f;
  RoutineHandle m_RedHpRoutine;
  RoutineHandle m_DamageRoutine;
  std::array<bool, 2> m_DamageChecks{};
  Ref<SceneObject> m_InkGlue;
};

}  // namespace driftshot
