/*
 * Works out what a hit costs crew and rafts. A direct hit, a blast around the shot and a laser
 * beam each pass their result to the target's SetDamage. Direct hits and blasts apply the rules of
 * the early matches; the beam works from the definition's damage and leaves them out. Some flags,
 * such as m_Rules_IsFirstHit and m_RaftHitFeedback, are spent on first use, so the order in which
 * the code asks for them matters. The blast and the beam end the shot themselves; after other
 * direct hits that is left to the contact code.
 */
#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/hazards/BarrelExplosiveControler.hpp"
#include "battle/screen/widgets/RewardingText.hpp"
#include "core/GameManager.hpp"
#include "core/tools/GetCalc.hpp"
#include "crew/CrewMember.hpp"
#include "crew/weapons/Projectile.hpp"
#include "crew/weapons/ShieldController.hpp"
#include "crew/weapons/ShotRules.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MissionsManager.hpp"
#include "effects/animators/Curve_Transform.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

using SpecialShot = BattleManager::SS_Types;

// Counted in finished matches, of which the tutorial's is the first.
constexpr int kDecisiveHitsMatch = 1;
// Reached when the tutorial and two more matches are finished, so it is the third match after the
// tutorial.
constexpr int kGentleOpponentMatch = 3;

constexpr float kHitFlash = 0.3f;
constexpr float kHeadshotFlash = 0.2f;
constexpr float kHighDamage = 60.f;
constexpr float kBlastRoll = 10.f;
constexpr float kBlastDip = 0.4f;
constexpr Vec2 kBeamSize{43.5f, 0.5f};
constexpr float kBeamAftermath = 2.f;

void FlashScreen(float strength, bool twice = false) {
  if (const Ref<UI_FlashEffect> flash = MainCameraController::Instance().ScreenFlash)
    flash->StartFadeOff(strength, 0.f, twice);
}

void ShowNumber(Vec2 position, float damage) { BattleManager::ShowFloatDamage(position, damage, false); }

/// Whether this made the barrel fall.
bool BurstBalloons(BarrelExplosiveControler& barrel) {
  const bool wasHanging = !barrel.m_HitBalloons && !barrel.m_HitBarrel;
  barrel.HitBalloons();
  return wasHanging;
}

}  // namespace

bool Projectile::IsPlayers() const { return m_TeamIndex == BattleManager::Instance().State().PlayerTeamIndex; }

bool Projectile::Rules_1_DirectHit() {
  // The exchange stands last, so the flag is spent only by a player's shot in that match. The call
  // that returns true uses it up, so ask just once for a hit.
  return IsPlayers() && Career::FinishedMatches() == kDecisiveHitsMatch && !std::exchange(m_Rules_IsFirstHit, true);
}

bool Projectile::Rules_3_EnemyDamage50() const {
  return !IsPlayers() && Career::FinishedMatches() == kGentleOpponentMatch;
}

float Projectile::RulesFactor() const { return Rules_3_EnemyDamage50() ? 0.5f : 1.f; }

float Projectile::MaterialFactor(const Raft& raft) const { return m_DamageData.at(static_cast<int>(raft.matType)); }

float Projectile::AbilityFactor(WeaponAbility doubling) const {
  return m_ShooterAbility == doubling && IsWeaponShot() ? 2.f : 1.f;
}

void Projectile::SplashElement(Vec2 position) const {
  const TemplateList& templates = *GameManager::Instance().Templates;
  if (Definition().AcidDmg) {
    templates.AcidSkillEffect.Instantiate({.position = position, .angle = m_TeamIndex == kPlayerSide ? 90.f : -90.f});
  }
  if (Definition().FireDmgFrontBackPosition)
    templates.FireSkillEffect.Instantiate({.position = position, .angle = 90.f});
}

void Projectile::CharacterDamage(CrewMember& player) {
  SplashElement(player.Object().Position2D());
  const bool isHeadshot = JudgeHeadshot(player);

  float base = isHeadshot ? kHeadshotFactor * m_ProjectileDamage : m_ProjectileDamage;
  if (std::exchange(m_TutorialProjectile, false)) base = player.maxHealth;
  if (Rules_1_DirectHit()) base = player.maxHealth;
  float damage = RoundUpValue(base * RulesFactor());

  if (player.TeamIndex() == m_TeamIndex) {
    BattleManager::Instance().SpecialShot_Enum(
        m_TeamIndex, m_TeamIndex, damage >= player.health ? SpecialShot::TeamKill : SpecialShot::FriendlyFire);
  }
  // The bonus comes after the doubling and is not doubled itself: a weapon's 30 with PowerX2 and a
  // bonus of 5 gives 65.
  damage = damage * AbilityFactor(WeaponAbility::PowerX2) + m_ShooterBonus;

  // The push is spent on the first member hit; those that a ricocheting ball hits later get none.
  player.SetDamage(damage, m_PrevPos, isHeadshot, m_HitCrewCounter, std::exchange(m_PushForce, 0.f));
  PraiseHit(player, damage);
  ShowNumber(Position(), damage);
  SpreadElement(player);
  if (m_TeamIndex == kPlayerSide) MissionsManager::Instance().DealtDamage(damage);
}

bool Projectile::JudgeHeadshot(const CrewMember& member) const {
  // Anything above the member's own position is the head: a shot at a height of 2.1 against a
  // member at 2 counts, one at exactly 2 does not.
  const bool isHeadshot = Position().y > member.Object().Position2D().y;
  FlashScreen(isHeadshot ? kHeadshotFlash : kHitFlash, isHeadshot);
  if (!isHeadshot) return false;
  if (m_TeamIndex == kPlayerSide) MissionsManager::Instance().HeadShot();
  BattleManager::Instance().SpecialShot_Enum(m_TeamIndex, member.TeamIndex(), SpecialShot::FirstHeadshot);
  return true;
}

// The order of the checks matters. The hammer comes first and does the full maxHp to a piece that
// has a shipHull. A tutorial shot keeps its flag when it strikes a hull. A blast is sent off
// before Rules_1_DirectHit is asked, because BlastCrew and BlastRaft ask it themselves and it
// answers true only once.
void Projectile::RaftDamage(Raft& raft) {
  if (Definition().BoosterTypes == Kind::BS_Hammer && raft.shipHull) return HurtRaft(raft, raft.maxHp, Position());
  if (!raft.IsHull() && std::exchange(m_TutorialProjectile, false)) return raft.SetDamage(raft.maxHp, true);
  if (Effects().aoe.Active) return AoeDamageCalculation();
  if (Rules_1_DirectHit()) {
    // A decisive hit on a hull would end the match with its first shot.
    if (!raft.IsHull()) HurtRaft(raft, raft.hp, Position());
    return;
  }

  // With a damage of 40 and a material factor of 0.5 this is 20; a weapon with RaftDamageX2 and a
  // bonus of 3 then makes it 43. Under the rule of half damage it is 10, and neither the ability
  // nor the bonus is applied.
  float damage = RoundUpValue(m_ProjectileDamage * MaterialFactor(raft) * RulesFactor());
  if (!Rules_3_EnemyDamage50()) damage = damage * AbilityFactor(WeaponAbility::RaftDamageX2) + m_ShooterBonus;
  HurtRaft(raft, damage, Position());
}

// The cost of a touch while the fuse burns, without match rules, ability or bonus.
void Projectile::BounceDamage(Raft& raft) const {
  HurtRaft(raft, RoundUpValue(m_ProjectileDamage * MaterialFactor(raft)), Position());
}

void Projectile::HurtRaft(Raft& raft, float damage, Vec2 numberPosition) const {
  raft.SetDamage(damage, true);
  ShowNumber(numberPosition, damage);
}

void Projectile::AoeDamageCalculation() {
  FlashScreen(kHitFlash);
  // Both sides are hit, the shooter's included. A collider may be gone by its turn if an earlier
  // hit destroyed its object, hence the check for an empty one.
  for (const Ref<Collider> collider :
       Physics::OverlapAll(Shape::Circle(Position(), Effects().aoe.Value), LayerMask::All())) {
    if (!collider) continue;
    SceneObject& target = collider->Object();
    if (const Ref<CrewMember> member = target.Get<CrewMember>()) BlastCrew(*member, target.Position2D());
    if (const Ref<Raft> raft = target.Get<Raft>()) BlastRaft(*raft, target.Position2D());
  }
  DestroyProjectile();
}

void Projectile::BlastCrew(CrewMember& member, Vec2 position) {
  // In a blast only the first target that the loop reaches can get the decisive hit; the rest take
  // m_AoeDamage.
  const float base = Rules_1_DirectHit() ? member.health : m_AoeDamage;
  const float damage = RoundUpValue(base * RulesFactor()) + m_ShooterBonus;
  member.SetDamage(damage, m_PrevPos, false, m_HitCrewCounter, Definition().PushForce);
  PraiseHit(member, damage);
  ShowNumber(position, damage);
}

void Projectile::BlastRaft(Raft& raft, Vec2 position) {
  const float base = Rules_1_DirectHit() && !raft.IsHull() ? raft.hp : m_AoeDamage;
  const float damage = RoundUpValue(base * RulesFactor() * MaterialFactor(raft)) + m_ShooterBonus;
  ShakeRaftOnce(raft, kBlastRoll, kBlastDip);
  HurtRaft(raft, damage, position);
  if (IsPlayers()) ShowRewardingText(damage);
}

void Projectile::LazerDamageCalculation() {
  FlashScreen(kHitFlash);
  const SceneObject& middle = *Object().FindDescendant("RightSide");
  bool droppedBarrel = false;
  for (const Ref<Collider> collider : Physics::OverlapAll(Shape::Box(middle.Position2D(), kBeamSize, middle.Angle()))) {
    if (!collider) continue;
    SceneObject& target = collider->Object();
    if (const Ref<CrewMember> member = target.Get<CrewMember>()) {
      BurnCrew(*member, *collider);
    } else if (const Ref<Raft> raft = target.Get<Raft>()) {
      BurnRaft(*raft);
    } else if (const auto barrel = target.Root()->Get<BarrelExplosiveControler>()) {
      // The operator does not short-circuit, so each barrel in the beam is hit even after one has
      // fallen.
      droppedBarrel |= BurstBalloons(*barrel);
    } else if (const auto shield = target.Get<ShieldController>()) {
      shield->HitShield();
    }
  }
  // A falling barrel passes the turn on by itself, and a report on top of that would pass it back.
  After(kBeamAftermath, [this, droppedBarrel] { droppedBarrel ? Vanish() : DestroyProjectile(); });
}

void Projectile::BurnCrew(CrewMember& member, const Collider& collider) const {
  const Vec2 position = member.Object().Position2D();
  // A collider whose nearest point lies above the member's position is taken for the head.
  const float factor = collider.ClosestPoint(position).y > position.y ? kHeadshotFactor : 1.f;
  const float damage = RoundUpValue(Definition().ProjectileDamage) * factor + m_ShooterBonus;
  member.SetDamage(damage, m_PrevPos, false, m_HitCrewCounter, Definition().PushForce);
  PraiseHit(member, damage);
  ShowNumber(position, damage);
}

void Projectile::BurnRaft(Raft& raft) const {
  const float damage = RoundUpValue(Definition().ProjectileDamage * MaterialFactor(raft));
  HurtRaft(raft, damage, raft.Object().Position2D());
  if (IsPlayers()) ShowRewardingText(damage);
}

void Projectile::PraiseHit(const CrewMember& member, float damage) const {
  if (IsPlayers() && member.TeamIndex() != m_TeamIndex) ShowRewardingText(damage);
}

void Projectile::ShowRewardingText(float damage) {
  const Ref<SceneObject> pivot = MainCameraController::Instance().RewardingWordsPivot;
  const Template& words = GameManager::Instance().Templates->RewardingWordText;
  // There is one word at a time: when a blast hits several targets, the first one praised decides
  // the wording.
  if (!pivot || !words || pivot->ChildCount() > 0) return;
  GetCalc::ResetSceneObject(words.Instantiate({.parent = pivot}), Vec3(0.f), true)
      ->GetInChildren<RewardingText>()
      ->SetText(damage >= kHighDamage);
}

void Projectile::ShakeRaftOnce(Raft& raft, float rotation, float position) {
  // A blast may reach many pieces of a raft, yet must rock it once. The flag belongs to the shot
  // and not to the raft, so a bouncing ball does not rock anything a second time either.
  if (std::exchange(m_RaftHitFeedback, true)) return;
  PlayRaftHitFeedback(raft.TeamIndex, raft.shipHull ? *raft.shipHull : raft, rotation, position);
}

void Projectile::PlayRaftHitFeedback(int raftTeamIndex, const Raft& raftHull, float remapCurveOneRotation,
                                     float remapCurveOnePosition) const {
  // With a positive roll, a hit at x 3 on a hull at x 5 turns it by plus that roll, one at x 7 by
  // minus. PlaySequence takes the position before the rotation, the reverse of this method's own
  // order.
  const float lean = Position().x <= raftHull.Object().Position2D().x ? 1.f : -1.f;
  BattleManager::Instance()
      .TeamOf(raftTeamIndex)
      .CurveShakeTransforms->PlaySequence(remapCurveOnePosition, lean * remapCurveOneRotation, 1.f);
}

}  // namespace driftshot
