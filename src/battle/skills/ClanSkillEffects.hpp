#pragma once

#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class Animator;
class ParticleSystem;

/// The clan's shark: the sea whirls up under the raft of the side on turn, and the shark bites all its pieces at once.
class ClanSkillEffects : public Component {
 public:
  /// How it grows, with a duration for each axis.
  struct StartScale {
    Vec3 InitialScale{0.f};
    Vec3 EndScale{1.f};
    Vec3 Duration{1.f};
    Ease EaseLine = Ease::Linear;
  };

  void MainParticlesState(bool on) const;

  std::vector<Ref<ParticleSystem>> SkillMainPS;
  StartScale _StartScale;
  /// Has the trigger "PlayTrigger".
  Ref<Animator> SharkAnimator;
  Ref<SceneObject> WaterSplats;

 private:
  void OnCreate() override { Object().SetLocalScale(_StartScale.InitialScale); }
  void OnStart() override;
  Routine Attack();
  Sequence ScaleTo(Vec3 scale);
};

}  // namespace driftshot
