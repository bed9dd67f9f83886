#pragma once

#include "core/events/GameEvent.hpp"

namespace driftshot {

/// Keeps the player from aiming through a window, from the cue of its opening until the last one has gone.
class WindowWatch : public GameEventListener {
 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace driftshot
