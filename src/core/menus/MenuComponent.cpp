/*
 * Ties one panel of a menu to its widgets and to the scene's UI state. The constructor looks the
 * panel up under the menu's object. Showing it then updates `UiManager` and `PopUpManager`, while
 * the binders find a widget and replace its listeners.
 */
#include "core/menus/MenuComponent.hpp"

#include "core/events/Cues.hpp"
#include "core/menus/Menu.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/UiManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"

namespace driftshot {

MenuComponent::MenuComponent(Menu& parentMenu, std::string_view panelPath, std::optional<SubMenuState> subState)
    : PanelObj(parentMenu.Object().FindChild(panelPath)), p_ParentMenu(parentMenu), m_SubState(subState) {}

void MenuComponent::ShowComponent(bool show) {
  if (!PanelObj) return;
  PanelObj->SetActive(show);
  if (!show) return;

  // A panel without a sub-state stores the empty value, so `BackButtonReset` no longer takes the
  // home screen's main panel for the current one.
  UiManager::Instance().SetSubState(m_SubState);
  PopUpManager::Instance().CloseAllPopUps();
  RaiseCue(p_ParentMenu, Cues::OnWIndwonOpenUI);
}

void MenuComponent::SetMethod(Ref<Button> button, Listener<> action) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(action));
}

void MenuComponent::SetMethod(Ref<Toggle> toggle, Listener<bool> action) {
  // Needs a toggle that exists, so `BindToggle` tests before it calls.
  toggle->onValueChanged.Clear();
  toggle->onValueChanged.Add(std::move(action));
}

Ref<Button> MenuComponent::BindButton(std::string_view name, Listener<> action) const {
  const auto button = Find<Button>(name);
  SetMethod(button, std::move(action));
  return button;
}

Ref<Toggle> MenuComponent::BindToggle(std::string_view name, Listener<bool> action) const {
  const auto toggle = Find<Toggle>(name);
  if (toggle) SetMethod(toggle, std::move(action));
  return toggle;
}

}  // namespace driftshot
