#pragma once

#include "engine/timing/Tween.hpp"
#include "engine/ui/Control.hpp"

namespace driftshot::Kit {

/// Squashes a control's child "Face" down onto its foot while it is pressed, and drains its colour while it is
/// disabled.
class PressFeedback final : public Component, public ControlFeedback {
 public:
  void ShowState(ControlState state, bool atOnce) override;

 private:
  void SetGreyed(const SceneObject& face, bool greyed);

  Tween m_Squash;
  bool m_Greyed = false;
};

}  // namespace driftshot::Kit
