#pragma once

#include "core/menus/PopUpManager.hpp"

namespace driftshot {

/// What the profile and the windows inside it share: a body that is scaled, and two ways to close it.
class ProfileWindow : public PopUp {
 public:
  void Show(Action onComplete) override {
    OnCompleteAction = std::move(onComplete);
    OnPress(OverlayButton, OnCompleteAction);
    OnPress(Exit_Button, OnCompleteAction);
    CloseOnBackKey();
  }

  Ref<SceneObject> Container;
  /// What the next window opens under, if there is a next one.
  Ref<SceneObject> MainInfoUI;
  Ref<Button> OverlayButton;
  Ref<Button> Exit_Button;

 protected:
  /// Opens another window over this one, at the same scale.
  template <std::derived_from<ProfileWindow> Window>
  Ref<Window> OpenInside(const Template& window) const {
    const Ref<Window> opened = PopUpManager::Instance().ShowSimple<Window>(window, MainInfoUI);
    opened->Container->SetLocalScale(Container->LocalScale());
    return opened;
  }

  /// Closes the window.
  Action OnCompleteAction;
};

}  // namespace driftshot
