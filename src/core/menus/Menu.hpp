#pragma once

#include "core/singletons/InstanceSlot.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

/// A scene's whole screen, made of `MenuComponent` panels. `UiManager` knows it by its object's name.
class Menu : public Component {
 public:
  /// The menu that is shown.
  static Ref<Menu>& CurrentMenu() { return StoredInstance<Menu>(); }

  void Show(bool show) { Object().SetActive(show); }

 protected:
  /// An override calls this first.
  void OnCreate() override {
    if (!CurrentMenu()) CurrentMenu() = this;
  }
};

}  // namespace driftshot
