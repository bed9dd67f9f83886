#pragma once

#include <string_view>
#include <vector>

#include "data/catalog/ItemKinds.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class CrewMember;
class ParticleSystem;
class WorldText;

/// A crew member's companion, on the same object: it draws the aim, and looks after a skin's extra part.
class CrewMemberHelper : public Component {
 public:
  /// Lays the dots along the start of the coming shot's flight.
  void UpdateTrajectory(Vec2 WindForce);
  /// Leaves a faint copy of the dots, or of the laser sight, to steer the next shot by.
  void UpdateGhostAim();
  void UpdateLazerAim();
  /// Red while the shot is blocked, otherwise white.
  void AimColor(bool hitState);
  void SetWeaponTagName(Ref<WorldText> weaponName) const;

  /// Replaces the extra part with that of this skin, if it has one.
  void SpawnCrewExtraParts(std::string_view skinId);
  void SpawnExtraTemplate(int index);

  Ref<CrewMember> Member;
  Ref<SceneObject> MachineGunCone;
  Ref<SceneObject> LazerGunAim;
  driftshot::WeaponAbility WeaponAbility = driftshot::WeaponAbility::Normal;
  Ref<ParticleSystem> SleepParticles;
  Ref<SceneObject> AimDotsParent;
  /// Where the dots start while no weapon is held; otherwise they start at its muzzle.
  Ref<SceneObject> ShootPoint;
  std::vector<Ref<SceneObject>> Dots;
  Ref<SceneObject> GhostAimDotsParent;
  std::vector<Ref<SceneObject>> PrevDots;
  std::vector<Ref<SceneObject>> LazerDots;
  /// Seconds of flight between two dots.
  float DotMultyplier = 0.05f;

 private:
  void OnCreate() override { AimDotsParent->SetActive(false); }
  void OnStart() override { GhostAimDotsParent->SetActive(false); }
  void LateUpdate() override;

  void CopyToGhost(const std::vector<Ref<SceneObject>>& dots);

  bool m_HitState = false;
  Ref<SceneObject> m_CrewLetterZ;
};

}  // namespace driftshot
