#pragma once

#include <string>

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class CrewMember;
class FaceWorldDirection;
class Projectile;
class SpriteRenderer;

/// What a crew member holds while it aims. It wears a skin, and turns the side's chosen action into projectiles.
class Weapon : public Component {
 public:
  /// The element, in the order of the ball and laser templates. The catalog and the shields number theirs otherwise.
  enum class WeaponType { Ball, Acid, Fire, Canon };

  /// Fires one volley. The player's shots leave along the right axis of `rotation`, the opponent's along its down axis.
  void Fire(float projectileForce, int teamIndex, float rotation, bool MissShot, bool SharkMissShot,
            Vec2 SharkMissPoint, Ref<CrewMember> cm, bool cameraFollow);
  /// Whether that side's coming shot is the weapon's own, as opposed to a booster.
  static bool ShootWithWeapon(int teamIndex);
  /// How wide the projectile is that `Fire` would launch now for that side: a booster may be wider than a ball, and
  /// then grazes what a ball would clear.
  float ComingShotRadius(int teamIndex) const;

  /// Shows the skin that the player has given to that crew slot.
  void SetSkin(int m_CrewID);
  /// Shows a skin by its id, but the plain one in place of an eighth tennis, acid or cannon skin.
  void SetSkinAI(const std::string& weaponIndex);
  /// Shows a skin by its id; the empty id is the starter weapon.
  void SetSkinRealDataAI(const std::string& weaponIndex);

  Ref<SpriteRenderer> WeaponIcon;
  /// The muzzle, whose down axis is the line of fire.
  Ref<SceneObject> projectilePoint;
  WeaponType type = WeaponType::Ball;

 private:
  void ShowSkin(const std::string& skinId);

  void FirePlayerWeapon();
  void FirePlayerBooster();
  void FireAiWeapon();
  void FireAiBooster();
  void FireFixedProjectile();
  Template OwnAmmunition() const;
  void ForgoAssists();
  Ref<Projectile> Launch(const Template& projectile, float extraForce = 0.f);
  Ref<Projectile> LaunchMultiball(const Template& ball, bool chained);
  void FinalFireStep(Ref<Projectile> projectileClone);
  void ShowShot();
  bool HasLaser() const;

  Ref<FaceWorldDirection> m_FaceWorldDirection;

  // The latest volley
  Ref<CrewMember> m_cm;
  int m_TeamIndex = 0;
  float m_ProjectileForce = 0.f;
  float m_Rotation = 0.f;
  bool m_MissShot = false;
  bool m_SharkMissShot = false;
  bool m_CameraFollow = false;
  Vec2 m_SharkMissPoint{0.f};
};

}  // namespace driftshot
