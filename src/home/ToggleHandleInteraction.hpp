#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Toggle;

/// Lets a control lock and unlock the other toggles of the home screen's top bar.
class ToggleHandleInteraction : public Component {
 public:
  void AllTogglesInteractivityOff(Ref<Toggle> activeToggle);
  void AllTogglesInteractivityOn(Ref<Toggle> activeToggle);
};

}  // namespace driftshot
