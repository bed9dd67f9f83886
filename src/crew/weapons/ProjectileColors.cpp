/*
 * Picks the look of a weapon ball when it starts, from the shooter's ability and the ball's type;
 * boosters are left as they are. The shooter's ability must therefore be in the projectile by
 * then.
 */
#include "crew/weapons/ProjectileColors.hpp"

#include "crew/weapons/Projectile.hpp"
#include "crew/weapons/WeaponAbilityManager.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace driftshot {
namespace {

const Gradient& TrailOf(const Projectile& ball) {
  const WeaponAbilityManager::WeaponTrails& trails = WeaponAbilityManager::Instance()._WeaponTrails;
  // Ability goes before type, so a fire ball from a shooter with PowerX2 gets the ability's trail
  // and not the fire one.
  if (ball.ShooterAbility() == WeaponAbility::RaftDamageX2) return trails.WA_Trail_X2raft;
  if (ball.ShooterAbility() == WeaponAbility::PowerX2) return trails.WA_Trail_X2enemy;
  switch (ball.Type) {
    case Weapon::WeaponType::Acid: return trails.Weap_Acid;
    case Weapon::WeaponType::Fire: return trails.Weap_Fire;
    case Weapon::WeaponType::Canon: return trails.Weap_Cannon;
    default: return trails.Weap_Tennis;
  }
}

}  // namespace

void ProjectileColors::OnStart() {
  const Projectile& ball = *Object().Get<Projectile>();
  if (ball.BoosterScriptable->BoosterTypes != BoosterObject::BoosterType::None) return;
  Trail->SetGradient(TrailOf(ball));
  DmgRaftx2->SetActive(ball.ShooterAbility() == WeaponAbility::RaftDamageX2);
  DmgCrewx2->SetActive(ball.ShooterAbility() == WeaponAbility::PowerX2);
}

}  // namespace driftshot
