#pragma once

#include <vector>

#include "effects/Configured.hpp"
#include "effects/EventList.hpp"
#include "engine/physics/Collider.hpp"

namespace driftshot {

struct TriggerEnterEventSettings {
  bool RunOnce = false;
  /// Names from `Layers`.
  std::vector<int> LayerNames;
  EventList TriggerEvent;
};

/// Raises a list when something on one of its layers enters its trigger.
class TriggerEnterEvent : public Configured<TriggerEnterEventSettings>, public ContactListener {
 public:
  using Configured::Configured;

 private:
  void OnTriggerEnter(const Contact& contact) override;

  bool m_RunOnce = false;
};

}  // namespace driftshot
