#pragma once

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

/// The overlay that asks the player to wait for a game service.
class WaitTransactionController : public SingletonObj<WaitTransactionController> {
 public:
  bool IsActive() const { return false; }
};

}  // namespace driftshot
