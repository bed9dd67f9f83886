#pragma once

#include <optional>
#include <string_view>

#include "core/menus/UiManager.hpp"
#include "engine/base/Event.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

class Button;
class Menu;
class Toggle;

/// Drives one panel of a menu, which owns it. It finds the panel and its widgets by their objects' names.
class MenuComponent : public Tracked {
 public:
  /// Showing also makes this panel the sub-state, and closes every window.
  virtual void ShowComponent(bool show);

  /// Makes `action` the button's only listener. A button that is not there is skipped.
  static void SetMethod(Ref<Button> button, Listener<> action);
  /// Makes `action` the toggle's only listener.
  static void SetMethod(Ref<Toggle> toggle, Listener<bool> action);

  Ref<SceneObject> PanelObj;

 protected:
  /// `panelPath` leads from the menu's object to the panel. A panel of the home screen names itself as a sub-state.
  MenuComponent(Menu& parentMenu, std::string_view panelPath, std::optional<SubMenuState> subState = std::nullopt);

  /// The panel's first object of that name, at any depth and active or not, or that object's T. Empty if there is none,
  /// which is an error that tests hear: the panel's layout and its behaviour disagree.
  template <class T = SceneObject>
  Ref<T> Find(std::string_view name) const {
    const Ref<SceneObject> found = PanelObj ? PanelObj->FindDescendant(name) : nullptr;
    Ref<T> bound;
    if constexpr (std::is_same_v<T, SceneObject>) {
      bound = found;
    } else {
      bound = found ? found->Get<T>() : nullptr;
    }
    if (!bound) Log::QuietError("The panel {} has nothing to bind as {}", PanelObj ? PanelObj->Name() : "", name);
    return bound;
  }

  /// `Find` and `SetMethod` in one: `m_Close = BindButton("CloseMenuButton", {this, &Panel::OnClose});`.
  Ref<Button> BindButton(std::string_view name, Listener<> action) const;
  Ref<Toggle> BindToggle(std::string_view name, Listener<bool> action) const;

  Ref<Menu> p_ParentMenu;

 private:
  std::optional<SubMenuState> m_SubState;
};

}  // namespace driftshot
