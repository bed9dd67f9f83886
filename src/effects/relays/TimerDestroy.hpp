#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

struct TimerDestroySettings {
  /// With 0 it waits to be asked.
  float destroyTime = 0.f;
};

/// Gives its object a lifetime.
class TimerDestroy : public Configured<TimerDestroySettings> {
 public:
  using Configured::Configured;

  void DestroyObject(float time) { Object().DestroyAfter(time); }

 private:
  void OnStart() override {
    if (destroyTime > 0.f) DestroyObject(destroyTime);
  }
};

}  // namespace driftshot
