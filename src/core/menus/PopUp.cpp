/*
 * Links a window to its manager, to the home screen's back key and to its own buttons.
 */
#include "core/menus/PopUp.hpp"

#include "core/events/Cues.hpp"
#include "core/menus/BackButton.hpp"
#include "core/menus/HomeScreen.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/UiManager.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"

namespace driftshot {

void PopUp::OnDestroy() {
  // `Existing` may be empty, which is tested here; `Instance` would dereference it.
  if (const auto manager = PopUpManager::Existing()) manager->RemoveFromPoolSelf(this);
}

void PopUp::OnBackKey(Action action) {
  const auto home = UiManager::Instance().Home;
  if (home) home->Object().GetInChildren<BackButton>()->Lend(this, std::move(action));
}

void PopUp::CloseOnBackKey() {
  // The manager is looked up at the press, and closes whichever window is newest then, which need
  // not be this one.
  OnBackKey([] { PopUpManager::Instance().CloseLastPopUp(); });
}

void PopUp::OnPress(Ref<Button> button, Action action) {
  if (!button) return;
  button->onClick.Add(this, [button, action = std::move(action)] {
    RaiseCue(button, Cues::OnButtonPressed);
    RunIfSet(action);
  });
}

}  // namespace driftshot
