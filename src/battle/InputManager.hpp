#pragma once

#include "core/singletons/Singleton.hpp"

namespace driftshot {

class SceneObject;

/// Lets the player choose a crew member with a tap. The game manager calls it in each frame of a battle.
class InputManager : public Singleton<InputManager> {
 public:
  void Update();

 private:
  /// The player's own member that the pointer went down on.
  Ref<SceneObject> m_PlayerHit;
};

}  // namespace driftshot
