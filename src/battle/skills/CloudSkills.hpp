#pragma once

#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class ParticleSystem;

/// The clan's acid rain: a cloud over the raft of the side on turn that drips twice on every column.
class ClanSkillEffects_AcidRain : public Component {
 public:
  std::vector<Ref<ParticleSystem>> Particles;
  /// Carries a `ClanSkill_RainDrop`.
  Template RainDropTemplate;
  /// The cloud, which hangs higher over a large raft.
  Ref<SceneObject> TargetPositionBySize;
  std::vector<Ref<SceneObject>> DropPoints_3x4;
  std::vector<Ref<SceneObject>> DropPoints_3x5;
  std::vector<Ref<SceneObject>> DropPoints_4x6;

 private:
  void OnStart() override;
  Routine Rain();
  const std::vector<Ref<SceneObject>>& DropPoints() const;
};

/// One drop of that rain. It bursts on the first crew member or raft that it meets.
class ClanSkill_RainDrop : public Component, public ContactListener {
 public:
  void Init(bool applyDamage) { m_ApplyDamage = applyDamage; }

  Template HitEffect;

 private:
  void OnTriggerEnter(const Contact& contact) override;

  bool m_ApplyDamage = false;
};

/// The clan's sleep cloud, which wraps the raft of the side on turn and sets its crew snoring.
class ClanSkillEffects_Sleep : public Component {
 public:
  Ref<SceneObject> SmokeSize;

 private:
  void OnStart() override;
};

}  // namespace driftshot
