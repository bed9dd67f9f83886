#pragma once

#include <array>
#include <memory>
#include <vector>

#include "crew/weapons/BoosterObject.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "engine/physics/Collider.hpp"

namespace driftshot {

class Raft;
class SeagullController;
class SharkMissShotController;
class WorldText;

/// A shot in flight: a weapon's ball, a laser or a booster. It reports its end to the battle manager once, unless a
/// barrel or a lured shark takes the turn over. Each topic below has a source file of its own.
class Projectile : public Component, public ContactListener {
 public:
  struct ProjectileEvents {
    Event<> OnStartTimer;
    Event<> OnTapEvent;
  };

  // Launch and end
  /// Launches it at the speed `force`: along its right axis for the player, along its down axis for the opponent.
  void SetupProjectile(Ref<CrewMember> cm, float force, bool missShot, bool sharkMissShot, Vec2 sharkMissPoint);
  /// Lets it pass through crew for a moment, so that it clears the shooter's mates.
  void DisableFriendlyFire();
  /// Takes it out of play, to fall through everything into the sea.
  void DropProjectile();
  void DestroyProjectile();

  /// Empty once the shooter is gone.
  Ref<CrewMember> GetCrewMember() const { return m_cm; }
  WeaponAbility ShooterAbility() const { return m_ShooterAbility; }
  int GetTeamIndex() const { return m_TeamIndex; }
  float GetProjectileSpeed() const;
  void BlockInput(bool block) { m_BlockTap = block; }

  // Caught by a creature
  void HitSeagull(Ref<SeagullController> seagullController, Vec2 hitPoint);
  void HitShark(Ref<SharkMissShotController> sharkController, Vec2 hitPoint);
  /// Throws it again, along the down axis of `rotation`.
  void DeflectSeagullProjectile(float rotation, float force);

  // Contacts
  /// Takes whatever lies just ahead for the thing that it hit last.
  void CustomCollision();

  // Damage
  void CharacterDamage(CrewMember& player);
  /// Damages everything around it, and ends it.
  void AoeDamageCalculation();
  /// Damages everything in the beam, and ends it two seconds later.
  void LazerDamageCalculation();
  /// In the first match after the tutorial, the first damage of each of the player's shots is decisive.
  bool Rules_1_DirectHit();
  /// In the third match the opponent does half damage.
  bool Rules_3_EnemyDamage50() const;
  static void ShowRewardingText(float damage);
  /// Rocks that side's raft, away from the hit.
  void PlayRaftHitFeedback(int raftTeamIndex, const Raft& raftHull, float remapCurveOneRotation,
                           float remapCurveOnePosition) const;

  // What a booster does on the player's tap, or by itself for the opponent
  void Tap_MultiplyProjectile();
  void Tap_MoveStraightDown();
  void Tap_Explode();
  void AI_MultiballsTap();
  void AI_MultiballsAction();
  void AI_GloveTap();
  void AI_GloveAction() { m_AiGloveRaycast = true; }

  // Set by the template
  std::shared_ptr<const BoosterObject> BoosterScriptable;
  /// Colours the trail.
  Weapon::WeaponType Type = Weapon::WeaponType::Ball;
  ProjectileEvents EventsList;
  /// Raised when the opponent launches it.
  Event<> IsAiBooster;
  /// Holds its trail and smoke, which it leaves behind to fade. It need not have one.
  Ref<SceneObject> Wake;

  /// The three balls of one volley or split; otherwise empty.
  std::vector<Ref<Projectile>> ChainedProjectile;
  /// A ricocheting projectile then ends without a report.
  bool DisableDestroyEvents = false;
  bool m_BlockTap = false;
  Ref<Body> m_Rigidbody;

 private:
  using Kind = BoosterObject::BoosterType;

  const BoosterObject& Definition() const { return *BoosterScriptable; }
  const BoosterObject::ProjectileEffects& Effects() const { return BoosterScriptable->_pe; }
  bool IsWeaponShot() const { return Definition().BoosterTypes == Kind::None; }
  Vec2 Position() const { return Object().Position2D(); }

  /// What acid and fire go on to do to a crew member or a raft after a hit.
  void SpreadElement(auto& target) const {
    const BoosterObject& shot = Definition();
    if (shot.TimedDmg != 0.f)
      target.SetTimedDamageBehind(shot.TimedDmg, shot.TimedDmgRound, shot.ProjectileDamage, Position());
    if (shot.FireDmgFrontBackPosition) target.SetFireDamageFrontBehindPosition(m_ProjectileDamage, Position());
  }

  // Projectile.cpp
  void OnCreate() override;
  void Launch(float force);
  void TurnForOpponent();
  void CallAssists(bool seagull, bool shark, Vec2 sharkPoint);
  void DismissAssists();
  void HoldStill();
  void ReportEnd() const;
  void Vanish();
  void LeaveWake() const;
  void SpawnEffect(const Template& effect, bool destroyed) const;
  void PlaySound(bool destroyed) const;

  // ProjectileFlight.cpp
  void Update() override;
  void LateUpdate() override;
  void RunFailSafe();
  void ScareCrew();
  void CalmCrew() const;
  void ProbeForGloveTarget();
  void ProbeRicochet();
  void ListenForTap();
  void RunTimer();
  void CallShark();

  // ProjectileContacts.cpp
  void OnCollisionEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  void HitBarrel(SceneObject& part);
  void HitShield(SceneObject& shield);
  void HitPlayer(CrewMember& player);
  void HitRaft(Raft& raft);
  void HitWater();
  void HitBoundary();
  void HitFloatRaftPiece(Ref<Body> floatRaftRig);
  void NoteHit(int targetTeamIndex, bool isCrew);
  void ShowImpact() const;
  void WearOut();
  void EndAsMiss();

  // ProjectileDamage.cpp
  void SplashElement(Vec2 position) const;
  bool JudgeHeadshot(const CrewMember& member) const;
  void RaftDamage(Raft& raft);
  void BounceDamage(Raft& raft) const;
  void HurtRaft(Raft& raft, float damage, Vec2 numberPosition) const;
  void BlastCrew(CrewMember& member, Vec2 position);
  void BlastRaft(Raft& raft, Vec2 position);
  void BurnCrew(CrewMember& member, const Collider& collider) const;
  void BurnRaft(Raft& raft) const;
  void ShakeRaftOnce(Raft& raft, float rotation, float position);
  float MaterialFactor(const Raft& raft) const;
  float AbilityFactor(WeaponAbility doubling) const;
  float RulesFactor() const;
  bool IsPlayers() const;
  void PraiseHit(const CrewMember& member, float damage) const;

  // ProjectileBoosters.cpp
  void BecomeSplitBall(const Sprite& look);
  Ref<Projectile> SplitOff(Vec2 velocity, const Sprite& look);
  void DropStraightDown();

  Ref<CircleCollider> m_Col;
  Ref<WorldText> m_TimerText;

  // The shooter may be gone by the time that the shot lands, so what counts of it is copied.
  Ref<CrewMember> m_cm;
  int m_TeamIndex = 0;
  WeaponAbility m_ShooterAbility = WeaponAbility::Normal;
  int m_ShooterBonus = 0;

  // Copied from the definition, and changed by the flight
  bool m_DestroyOnImpact = false;
  bool m_RicochetActive = false;
  /// The factors for plastic, wood and metal.
  std::array<float, 3> m_DamageData{};
  float m_ProjectileDamage = 0.f;
  float m_AoeDamage = 0.f;
  /// The torque of its spin.
  float m_ProjectileSpeed = 0.f;
  float m_PushForce = 0.f;
  float m_TimerCounter = 0.f;

  // Its life
  bool m_SetupIsReady = false;
  bool m_IsActive = false;
  bool m_HasEnded = false;
  bool m_StartCounter = false;
  bool m_Tap = false;
  bool m_FailSafeOn = false;
  float m_DestroyProjectileFailSafeCounter = 0.f;
  /// Where it was a moment ago, which is where a hit member is pushed away from.
  Vec2 m_PrevPos{0.f};
  float m_PrevPosCounter = 0.f;
  Vec2 m_LastCheckedPosition{0.f};
  std::vector<Ref<CrewMember>> m_ScaredCrew;
  bool m_AiGloveRaycast = false;
  Ref<SceneObject> m_AiGloveTarget;

  // What it has hit
  bool m_isWaterHit = false;
  bool m_shotOnTarget = false;
  bool m_HitAnyTarget = false;
  bool m_HitOpponent = false;
  bool m_RaftHitFeedback = false;
  bool m_TutorialProjectile = false;
  bool m_Rules_IsFirstHit = false;
  int m_HitCrewCounter = 0;
  Ref<SceneObject> m_prevHit;
  float m_RicochetStayCounter = 0.f;

  // The creatures that may catch it
  bool m_HitSeagull = false;
  bool m_SeagullSystem = false;
  Ref<SceneObject> m_Seagull;
  bool m_HitShark = false;
  bool m_SharkSystem = false;
  Ref<SceneObject> m_Shark;
};

}  // namespace driftshot
