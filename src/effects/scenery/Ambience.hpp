#pragma once

#include <string>
#include <vector>

#include "effects/Configured.hpp"

namespace driftshot {

struct SeasonEffectsSettings {
  bool ShowSnow = false;
  std::vector<Ref<SceneObject>> SnowObjects;
};

/// Shows or hides a scene's snow.
class SeasonEffects : public Configured<SeasonEffectsSettings> {
 public:
  using Configured::Configured;

  void Setup_Snow();

 private:
  void OnCreate() override { Setup_Snow(); }
};

struct CloudsEffectSettings {
  bool MoveRight = false;
  float StartPositionX = 0.f;
  float EndPositionX = 0.f;
  float CloudSpeed = 0.f;
};

/// Drifts to one local x, and comes round again from another.
class CloudsEffect : public Configured<CloudsEffectSettings> {
 public:
  using Configured::Configured;

 private:
  void OnStart() override { m_StartPosition = Object().LocalPosition(); }
  void Update() override;

  Vec3 m_StartPosition{0.f};
};

/// Eases layers from side to side as the camera passes its object.
class ParallaxTarget : public Component {
 public:
  struct ParalaxLayers {
    std::string groupName = "ParralaxLayer";
    Ref<SceneObject> Pivot;
    float HorizontalSpeed = 0.f;
    /// The pivot's local x with the camera far to the right, and far to the left.
    Vec2 HorizontalRanges{0.f};
  };

  Ref<SceneObject> Target;
  /// From -1, with the camera far to the right, to 1.
  float ParralaxController = 0.f;
  std::vector<ParalaxLayers> _Layers;

 private:
  void OnStart() override;
  void Update() override;
};

}  // namespace driftshot
