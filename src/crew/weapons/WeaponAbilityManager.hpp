#pragma once

#include <memory>
#include <string>

#include "core/singletons/SingletonObj.hpp"
#include "crew/weapons/Weapon.hpp"
#include "engine/render/Gradient.hpp"

namespace driftshot {

struct WeaponSkin;

/// Plays the effects of weapon abilities on crew members, and knows the colours of the shots' trails.
class WeaponAbilityManager : public SingletonObj<WeaponAbilityManager> {
 public:
  struct WeaponTrails {
    Gradient Weap_Acid;
    Gradient Weap_Tennis;
    Gradient Weap_Fire;
    Gradient Weap_Cannon;
    Gradient WA_Trail_X2raft;
    Gradient WA_Trail_X2enemy;
  };

  /// What a member shows as it fires: its element's shield if that is its ability, else the plain effect.
  void ApplyShootEffect(Ref<CrewMember> member) const;
  void ApplyTeamAttack(Ref<CrewMember> member) const { Effect_Func_TeamAttack(TeamAttack, member); }
  /// Plays on every living member of the side.
  void PlayHealEffect(int teamIndex) const;
  /// Replaces the member's running effect. A shield becomes its current one.
  static void Effect_Func(const Template& Effect, Ref<CrewMember> member);
  static void Effect_Func_TeamAttack(const Template& Effect, Ref<CrewMember> member);

  /// The element of the weapon that the member holds.
  static Weapon::WeaponType GetWeaponType(Ref<CrewMember> member);
  const Template& SelectShieldTemplate(Weapon::WeaponType type) const;
  static std::shared_ptr<WeaponSkin> GetWeaponSkin(const std::string& weaponID);

  Template TeamAttack;
  Template DefaultShootEffect;
  Template Heal;
  Template Shield_Tennis;
  Template Shield_Acid;
  Template Shield_Fire;
  Template Shield_Canon;
  Template BallTrail;
  Template AcidTrail;
  Template FireTrail;
  Template CanonTrail;
  Template Default_Trail;
  WeaponTrails _WeaponTrails;
};

}  // namespace driftshot
