#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class TrailRenderer;

/// Colours a weapon ball's trail by its element, or marks the ball as one that does double damage.
class ProjectileColors : public Component {
 public:
  Ref<TrailRenderer> Trail;
  Ref<SceneObject> DmgRaftx2;
  Ref<SceneObject> DmgCrewx2;

 private:
  void OnStart() override;
};

}  // namespace driftshot
