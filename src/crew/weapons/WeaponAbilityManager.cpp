/*
 * Puts the effects of weapon abilities on crew members and picks the shield that matches the
 * weapon in hand. Shooting and team attack effects go through ReplaceEffect, which stops the
 * running ones first, while healing is added on top of them.
 */
#include "crew/weapons/WeaponAbilityManager.hpp"

#include "battle/BattleManager.hpp"
#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/weapons/ShieldController.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"

namespace driftshot {
namespace {

constexpr float kEffectHandOver = 0.5f;

Ref<SceneObject> ReplaceEffect(const Template& effect, CrewMember& member) {
  member.StopEffects(kEffectHandOver);
  return effect.Instantiate({.parent = member.EffectContainer});
}

}  // namespace

void WeaponAbilityManager::ApplyShootEffect(Ref<CrewMember> member) const {
  if (!member) return;
  const WeaponAbility ability = member->GetHelper()->WeaponAbility;
  // Relies on the order of the enum: abilities declared after Laser show nothing here, and Laser
  // and those before it do.
  if (ability > WeaponAbility::Laser) return;
  Effect_Func(ability == WeaponAbility::Shield ? SelectShieldTemplate(GetWeaponType(member)) : DefaultShootEffect,
              member);
}

void WeaponAbilityManager::PlayHealEffect(int teamIndex) const {
  for (const Ref<CrewMember> member : BattleManager::Instance().TeamOf(teamIndex).Members()) {
    // Members without health are skipped.
    if (member->health > 0.f) Heal.Instantiate({.parent = member->EffectContainer});
  }
}

// Only an effect that carries a ShieldController reaches SetShield; for a plain one the member's
// shield is not touched here.
void WeaponAbilityManager::Effect_Func(const Template& Effect, Ref<CrewMember> member) {
  if (const auto shield = ReplaceEffect(Effect, *member)->Get<ShieldController>()) member->SetShield(shield);
}

void WeaponAbilityManager::Effect_Func_TeamAttack(const Template& Effect, Ref<CrewMember> member) {
  ReplaceEffect(Effect, *member);
}

// The member has to hold an object with a Weapon component.
Weapon::WeaponType WeaponAbilityManager::GetWeaponType(Ref<CrewMember> member) {
  return member->GetEquipedWeapon()->Get<Weapon>()->type;
}

// The default covers Ball. What the bubble deflects depends on its own _ShieldType, not on this
// choice, so each template has to carry the matching one.
const Template& WeaponAbilityManager::SelectShieldTemplate(Weapon::WeaponType type) const {
  switch (type) {
    case Weapon::WeaponType::Acid: return Shield_Acid;
    case Weapon::WeaponType::Fire: return Shield_Fire;
    case Weapon::WeaponType::Canon: return Shield_Canon;
    default: return Shield_Tennis;
  }
}

// The result is null when the id is not found, so a caller has to check it.
std::shared_ptr<WeaponSkin> WeaponAbilityManager::GetWeaponSkin(const std::string& weaponID) {
  const auto skin = Locate::Services().GetWeaponSkingWithID(weaponID);
  GameManager::Log("GetWeaponSkin with ID: {} {}", weaponID, skin ? "found: " + skin->DisplayName : "not found");
  return skin;
}

}  // namespace driftshot
