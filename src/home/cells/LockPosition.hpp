#pragma once

#include "engine/scene/SceneObject.hpp"

namespace driftshot {

/// Pins its object to the place in the world where it starts.
class LockPosition : public Component {
 private:
  void OnStart() override { startPos = Object().Position(); }
  void Update() override { Object().SetPosition(startPos); }

  Vec3 startPos{0.f};
};

}  // namespace driftshot
