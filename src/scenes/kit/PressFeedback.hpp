#pragma once

#include "engine/timing/Tween.hpp"
#include "engine/ui/Control.hpp"
#include "scenes/kit/Widget.hpp"

namespace driftshot::Kit {

/// Squashes a control's child "Face" down onto its foot while it is pressed, and drains its colour while it is disabled.
class PressFeedback final : public Component, public ControlFeedback {
 public:
  void ShowState(ControlState state, bool atOnce) override;

 private:
  void SetGreyed(const SceneObject& face, bool greyed);

  Tween m_Squash;
  bool m_Greyed = false;
};

/// The shell of a control: a root with `PressFeedback`, and on it a "Face" that shows the sprite, if there is one.
Widget Pressable(std::string name, const Place& place, Sprite sprite);

/// The height that a widget's parts are scaled to: that of its place, or `usual` if that depends on the parent.
float HeightOf(const Place& place, float usual);

}  // namespace driftshot::Kit
