#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class WaterColor;

/// Dresses the battle as the current world: one of its sceneries, its sky and its water. Then it takes itself away.
class SceneMapLoader : public Component {
 public:
  Ref<WaterColor> _WaterColor;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace driftshot
