#pragma once

#include "core/singletons/Singleton.hpp"

namespace driftshot {

/// Lets the player choose a crew member with a tap.
class InputManager : public Singleton<InputManager> {
 public:
  void Update() {}
};

}  // namespace driftshot
