/*
 * Carries a blow from its arrival to the health bars, the flinch or death, and the effects.
 * SetDamage and SetUnavoidableDamage meet in TakeDamage, which lowers the health first and then
 * chooses between HitCrewMember and KillCrewMember by what is left. Pushes are only noted here, in
 * m_HitForce and m_HitForceDir, and not applied to the body. Contact with water feeds back into
 * the same path, while SetDamagePyramidWare goes its own shorter way without the battle's bars,
 * charges and missions.
 */
#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/OpponentEmoji.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/sound/HapticManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "core/tools/GetCalc.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "crew/walking/CrewTargetPosition.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MissionsManager.hpp"
#include "effects/relays/EventRelays.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {
namespace {

// A bar keeps at least 5 percent of its width: 2 health out of 100 is drawn as 0.05, not 0.02.
constexpr float kThinnestBar = 0.05f;
constexpr float kRedBarHold = 0.5f;
constexpr float kRedBarDrain = 0.5f;

constexpr Color kStung{1.f, 0.654902f, 0.4152126f};
constexpr Color kSore{1.f, 0.f, 0.f};
constexpr float kStingTime = 0.2f;
constexpr float kSoreTime = 0.5f;

constexpr int kFirstCombo = 2;
constexpr int kLastCombo = 4;
constexpr float kComboTextTime = 1.f;

constexpr float kCorpseTurnsTrigger = 0.2f;
constexpr int kSwimmerOrderDrop = 1000;
constexpr float kSinkingTime = 3.f;
constexpr float kFloatingTime = 50.f;

constexpr Vec2 kExplosionPush{2.f, 10.f};
/// In the pyramid mode a hit member keeps quiet on a roll of 0 to 99 that is no higher.
constexpr int kHighestSilentRoll = 50;
constexpr Vec2 kPyramidDeathForce{0.f, 1000.f};

void FillBar(SceneObject& bar, float share) { bar.SetLocalScale(Vec3(std::clamp(share, kThinnestBar, 1.f), 1.f, 1.f)); }

}  // namespace

// FirePlayerShots sets m_FireSequence, and FireProjectile clears it with the last projectile of an
// ordinary shot. Blows in between are dropped, not postponed.
void CrewMember::SetDamage(float damage, Vec2 hitPoint, bool isHeadshot, int hitCounter, float pushForce) {
  if (m_FireSequence) {
    return GameManager::Log("<color=red> Crew member can't take damage. It's on a shooting sequence </color>");
  }
  TakeDamage(damage, hitPoint, isHeadshot, hitCounter, pushForce);
}

// Skips the check for a running fire sequence. The zero hit point stands for a blow without a
// place, for which HitCrewMember leaves out the throw.
void CrewMember::SetUnavoidableDamage(float damage) { TakeDamage(damage, Vec2(0.f), false, 0, 0.f); }

void CrewMember::TakeDamage(float damage, Vec2 hitPoint, bool isHeadshot, int hitCounter, float pushForce) {
  // A dead member is turned away here, so KillCrewMember cannot run again through this path and
  // count the same loss twice.
  if (isDead || !CrewLinks::IsBattleScreenShown() || BattleManager::Instance().State().m_MatchDamageEnded) return;

  // Has to be read before TakeHealth, because the top bar is given the team's total from before
  // the blow.
  const float previousCrewHealth = GetPreviousCrewHealth();
  // The red bar starts draining from this value once its hold is over.
  m_RedHP = TakeHealth(damage);
  FillSpecialAttack(damage);
  hpObject->SetActive(true);
  ShowHealth(previousCrewHealth);
  if (HealthFlashEffect) HealthFlashEffect->StartFadeOff(1.f, 0.f, false);
  m_RedHpRoutine = StartRoutine(ResetHpRedBar());

  if (health > 0.f) {
    HitCrewMember(hitPoint, pushForce, false);
  } else {
    KillCrewMember(hitPoint, pushForce);
  }
  // Controls follows the pointer only while aimState is set, so a hit breaks off the pull.
  aimState = false;
  anim->SetBool(CrewAnimation::WeaponState, false);
  // Two tint routines running at once would overwrite each other's colours.
  m_DamageRoutine.Stop();
  m_DamageRoutine = StartRoutine(DamageEffect());
  HitCrewMemberEffects(hitPoint, isHeadshot, hitCounter);
}

void CrewMember::SetHealer(float healValue) {
  const float previousCrewHealth = GetPreviousCrewHealth();
  Heal(healValue);
  ShowHealth(previousCrewHealth);
}

// Adds up the health that the team has right now. It is the previous total only because the
// callers ask before they change anything. An empty team gives 0.
float CrewMember::GetPreviousCrewHealth() const {
  float sum = 0.f;
  for (const auto mate : BattleManager::Instance().GetCrewMembers(m_TeamIndex)) sum += mate->health;
  return sum;
}

void CrewMember::ShowHealth(float previousCrewHealth) {
  FillBar(*hpBar, health / maxHealth);
  BattleTopBar().SetDamage(m_TeamIndex, maxHealth, previousCrewHealth);
}

float CrewMember::GetLerpValue(float valueA, float valueB, float t, float min, float max) {
  return GetCalc::LerpF(valueA, valueB, t, min, max);
}

float CrewMember::GetPercentageValue(float value, float percentage) {
  return GetCalc::GetPercentageValue(value, percentage);
}

// Holds the red bar for half a second, then drains it over another half. From 80 down to 50 of
// 100, a quarter of a second into the drain gives 65, so a width of 0.65. The health is read again
// in each frame, so a further blow moves the target during the drain.
Routine CrewMember::ResetHpRedBar() {
  co_await Seconds(kRedBarHold);
  for (float drained = 0.f; drained < 1.f;) {
    drained += Time::Delta() / kRedBarDrain;
    FillBar(*HpBarRed, Lerp(m_RedHP, health, drained) / maxHealth);
    co_await NextFrame();
  }
}

// Shows the first colour for 0.2 seconds, then jumps to red and fades to white over half a second.
// Empty entries among the parts are skipped.
Routine CrewMember::DamageEffect() {
  const auto tint = [this](Color color) {
    for (const auto part : m_CrewParts) {
      if (part) part->SetColor(color);
    }
  };
  tint(kStung);
  co_await Seconds(kStingTime);
  for (float healed = 0.f; healed < 1.f;) {
    healed += Time::Delta() / kSoreTime;
    tint(Lerp(kSore, kWhite, healed));
    co_await NextFrame();
  }
}

void CrewMember::FillSpecialAttack(float damage) {
  BattleManager& battle = BattleManager::Instance();
  const Blow blow{.Damage = damage,
                  .ByPlayer = battle.IsPlayersTurn(),
                  .OnCrew = true,
                  .ByTeamAttack = TeamAttackAbility::Instance().ShotWithTeamAttack()};
  const TeamAttackCharges charges =
      ChargeTeamAttacks(blow, Career::FinishedMatches(), battle.State().m_AiTeamAttackScore);
  if (charges.ChargesPlayer) {
    GameManager::Instance().AddSpecialShotScore(charges.PlayerGain);
    BattleControls().UpdateSpecialAttackBar(false, true);
  }
  // The two results differ in kind: PlayerGain is an amount to add, while Opponent is a new total
  // worked out from the score passed in, and is written back whoever was charged.
  battle.SetAiTeamAttackScore(charges.Opponent);
}

void CrewMember::HitCrewMember(Vec2 hitPoint, float pushForce, bool /*isHeadshot*/) {
  // The lessons count on everybody staying where they were put.
  if (hitPoint != Vec2(0.f)) Throw(hitPoint, Career::IsTutorialFinished() ? pushForce : 0.f, true);
  Flinch(hitPoint);
}

void CrewMember::Throw(Vec2 hitPoint, float pushForce, bool hurtsOthers) {
  // Only the first throw counts while m_IsOnAir stays set; later ones change neither the direction
  // nor whether others get hurt.
  if (std::exchange(m_IsOnAir, true)) return;
  // Pushes away from the hit. With a force of 4, a hit at x 3 on a member at x 5 gives 4, and a
  // hit at x 7 gives -4. An equal x counts as a hit from the right.
  m_HitForceDir = {hitPoint.x < Object().Position2D().x ? pushForce : -pushForce, 0.f};
  m_ApplyDamageToOthers = hurtsOthers;
  m_HitForce = true;
}

// The socket nearer to the hit picks the animation, and a tie goes to the front.
void CrewMember::Flinch(Vec2 hitPoint) {
  const bool fromFront = glm::distance(hitPoint, _sockets.front_Socket->Position2D()) <=
                         glm::distance(hitPoint, _sockets.rear_socket->Position2D());
  anim->SetTrigger(fromFront ? CrewAnimation::HitFront : CrewAnimation::HitRear);
}

void CrewMember::HitCrewMemberEffects(Vec2 hitPoint, bool isHeadshot, int hitCounter) {
  HapticManager::TriggerIfWanted(HapticManager::HapticType::heavy);
  if (IsAI && isHeadshot) GetCalc::AiSadEmoji();
  PlayHurtVoice(isHeadshot);

  const TemplateList& templates = CrewLinks::Templates();
  const Vec2 position = Object().Position2D();
  if (templates.CrewGetHitEffect) {
    const float towardsHit = GetCalc::OppositeDirectionF({hitPoint, 0.f}, {position, 0.f}, {1.f, 0.f, 0.f});
    templates.CrewGetHitEffect.Instantiate({.position = position, .angle = towardsHit});
  }

  const bool isCombo = hitCounter >= kFirstCombo && hitCounter <= kLastCombo;
  // A lone headshot skips this text and gets only its own. A headshot within a combo shows the
  // combo text now and the headshot text a second later.
  if (isCombo || !isHeadshot) {
    const auto text = templates.CrewMemberSimpleHitUI.Instantiate({.position = position});
    // Combos of 2, 3 and 4 hits invoke the events 1, 2 and 3.
    if (isCombo) text->Get<EventsByIndex>()->InvokeEvent(hitCounter - 1);
  }
  if (!isHeadshot) return;
  SoundManager::Instance().PlayHeadshotVoice();
  // The position is handed over as it is now, because the member may have been thrown elsewhere by
  // the time the text appears.
  StartRoutine(ShowHeadshotHitUI(isCombo ? kComboTextTime : 0.f, position));
}

Routine CrewMember::ShowHeadshotHitUI(float delay, Vec2 startPosition) {
  co_await Seconds(delay);
  CrewLinks::Templates().CrewMemberHeadshotUI.Instantiate({.position = startPosition});
}

void CrewMember::KillCrewMember(Vec2 hitPoint, float pushForce) {
  BattleManager& battle = BattleManager::Instance();
  // The scared face would otherwise stay on, over the knocked-out one.
  SetFacialExpression(false);
  isDead = true;
  StopAiShooting();
  if (IceBlockPS->ActiveSelf()) SetIceBlock(false);
  if (m_CrewTargetPosition) m_CrewTargetPosition->Object().Destroy();
  if (isWalking) AbandonWalk();
  // Told to the battle even if no walk was under way; a walk in progress has been abandoned just
  // before.
  battle.OnWalkEnded(*this);
  // A body thrown by its fatal blow is marked as not hurting others, unlike a surviving member's
  // throw.
  Throw(hitPoint, pushForce, false);

  if (Career::IsTutorialFinished()) {
    MissionsManager& missions = MissionsManager::Instance();
    m_TeamIndex == kOpponentSide ? missions.EnemyCrewMemberEliminated() : missions.OwnCrewMemberEliminated();
  }
  FallThroughRaft();
  battle.ReduceTeamHealth(m_TeamIndex);
  anim->SetTrigger(CrewAnimation::Die);
  HideHealthbar();
  // Once the team is empty, the flag set here makes TakeDamage ignore further blows on either
  // side.
  if (battle.GetCrewMembers(m_TeamIndex).empty()) battle.SetMatchDamageEnded(true);
}

void CrewMember::FallThroughRaft() {
  Object().SetLayer(Layers::Water);
  // The collider stays solid for the first 0.2 seconds and only then lets the body pass through.
  After(kCorpseTurnsTrigger, [this] { m_Collider->SetTrigger(true); });
  // Swimmers leave here and so escape the removal after 3 seconds; OnTriggerEnter deals with them
  // once they reach the water.
  if (SwimWhenFallInWater) return SetSpriteLayer(-kSwimmerOrderDrop, SortingLayers::WaterBack);
  SetSpriteLayer(0, SortingLayers::FallingInWater);
  Object().DestroyAfter(kSinkingTime);
}

// The tag is tested before the flag is exchanged, so touching something other than water does not
// use up the single splash.
void CrewMember::OnTriggerEnter(const Contact& contact) {
  // A new layer, or becoming a trigger, has the sea report the same fall again.
  if (contact.other->Object().Tag() != Tags::Water || std::exchange(m_HasSplashed, true)) return;

  // A member who falls in alive is killed by the water, whereas one already dead arrives without
  // health and only splashes. The unavoidable kind of damage is needed because a fall during a
  // fire sequence would otherwise be refused.
  if (health > 0.f && IsInBattle()) {
    if (!BattleManager::Instance().IsPlayersTurn())
      BattleManager::Instance().SpecialShot_Enum(0, 0, BattleManager::SS_Types::Kill);
    SetUnavoidableDamage(kFullHealth);
  }
  if (SwimWhenFallInWater && _rig) {
    // Taken out of the simulation, the body is no longer pulled down, so the swimmer stays where
    // it met the water.
    _rig->SetType(driftshot::BodyType::Kinematic);
    _rig->SetSimulated(false);
    anim->SetTrigger(CrewAnimation::Swim);
  }
  if (const Template& splash = CrewLinks::Templates().WaterSpashBig) {
    splash.Instantiate({.position = Vec2(Object().Position2D().x, contact.other->Bounds().max.y)});
  }
  SoundManager::Instance().PlayRandomSound(SoundManager::Instance()._Sfx.WaterCrewSplat);
  if (Career::IsTutorialFinished()) {
    if (m_CrewTargetPosition) m_CrewTargetPosition->Object().Destroy();
    Object().DestroyAfter(kFloatingTime);
  }
  SetInkGlue(nullptr);
}

void CrewMember::SetExplosionForce(Vec2 explosionPosition) {
  // Only the side matters, not the distance. An explosion at x 3 gives a member at x 5 an impulse
  // of (2, 10), and one at x 7 gives (-2, 10).
  const float away = explosionPosition.x >= Object().Position2D().x ? -1.f : 1.f;
  _rig->AddImpulse(kExplosionPush * Vec2(away, 1.f));
}

void CrewMember::SetDamagePyramidWare(float damage, Vec2 hitPoint) {
  TakeHealth(damage);
  SoundManager& sounds = SoundManager::Instance();
  // Rolls from 51 to 99 are heard, which is 49 in 100.
  if (Random::Range(0, 100) > kHighestSilentRoll)
    sounds.PlayRandomSound(sounds._Voices._Kid.HitAudio, MixerGroup::Voice);
  if (health > 0.f) return Flinch(hitPoint);

  SetSpriteLayer(0, SortingLayers::FallingInWater);
  m_Collider->SetTrigger(true);
  _rig = Object().Get<Body>();
  // A force moves only a dynamic body, so the type is changed before the force is added.
  _rig->SetType(driftshot::BodyType::Dynamic);
  _rig->AddForce(kPyramidDeathForce);
  anim->SetTrigger(CrewAnimation::Die);
}

void CrewMember::SetIceBlock(bool state) {
  IceBlockPS->SetActive(state);
  IceBlockBreak->Play();
}

// A null takes the glue off with its effect and destroys the ink. With no ink held it does
// nothing, so the water contact can call this without checking.
void CrewMember::SetInkGlue(Ref<SceneObject> ink) {
  if (!ink && m_InkGlue) {
    InkGluePS->Play();
    m_InkGlue->Destroy();
  }
  m_InkGlue = ink;
}

}  // namespace driftshot
