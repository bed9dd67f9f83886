#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

/// The seagull and the shark that carry gifts across the home screen.
class GiftDelivery : public Component {
 public:
  void ActivateInteractivity(bool) {}
  void BeginRewardedAdSequence() {}
  void StopMovingProcess() {}
};

}  // namespace driftshot
