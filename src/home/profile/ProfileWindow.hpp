#pragma once

#include "core/menus/PopUpManager.hpp"
#include "engine/ui/CanvasGroup.hpp"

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
    opened->m_Covered = Container->Get<CanvasGroup>();
    if (!opened->m_Covered) opened->m_Covered = Container->Add<CanvasGroup>();
    return opened;
  }

  void OnDestroy() override {
    if (m_Covered) m_Covered->SetAlpha(1.f);
    PopUp::OnDestroy();
  }

  /// Closes the window.
  Action OnCompleteAction;

 private:
  /// Once fully shown, a window opened inside another leaves that one's body unpainted, as it lies behind its own and
  /// under its dim: the dims of both then lie together on the blurred backdrop, into which they are painted at no cost.
  void LateUpdate() override {
    if (!m_Covered) return;
    const Ref<CanvasGroup> group = Object().Get<CanvasGroup>();
    m_Covered->SetAlpha(IsClosing() || (group && group->Alpha() < 1.f) ? 1.f : 0.f);
  }

  Ref<CanvasGroup> m_Covered;
};

}  // namespace driftshot
