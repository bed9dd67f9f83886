/*
 * Turns a click into onClick while Responds holds, so a disabled button or one in a locked group
 * ignores it.
 */
#pragma once

#include "engine/ui/Control.hpp"

namespace driftshot {

class Button : public Control {
 public:
  struct Settings {
    bool interactable = true;
  };

  Button() : Button(Settings{}) {}
  explicit Button(const Settings& settings) : Control(settings.interactable) {}

  void OnPointerClick(const PointerEvent&) override {
    if (Responds()) onClick.Invoke();
  }

  Event<> onClick;
};

}  // namespace driftshot
