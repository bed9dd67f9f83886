#pragma once

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

/// Moves the battle's camera.
class MainCameraController : public SingletonObj<MainCameraController> {
 public:
  /// Starts the opening fly-over.
  void SetupCamera() {}
};

}  // namespace driftshot
