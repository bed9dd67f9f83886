#pragma once

#include <array>

#include "effects/Configured.hpp"

namespace driftshot {

struct MenuManagerSettings {
  // Pages, of which one shows at a time. The first is home.
  Ref<SceneObject> screen1, screen2, screen3, screen4, screen5, screen6;
  // Overlays, which open on top.
  Ref<SceneObject> screen7, screen8, screen9;
};

/// Switches between the screens of a simple menu.
class MenuManager : public Configured<MenuManagerSettings> {
 public:
  using Configured::Configured;

  /// Counted from 1. Any other number does nothing.
  void ShowScreen(int screenNo);
  /// Closes the first open overlay, or else goes home.
  void Back();
  /// Hides the pages.
  void DisableAll();

 private:
  std::array<Ref<SceneObject>, 9> Screens() const;
  Routine Close(Ref<SceneObject> overlay);
};

}  // namespace driftshot
