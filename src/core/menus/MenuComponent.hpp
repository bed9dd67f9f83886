#pragma once

#include <string_view>

#include "engine/base/Event.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

class Button;
class Menu;
class Toggle;

/// Drives one panel of a menu, which owns it. It finds the panel and its widgets by their objects' names.
class MenuComponent : public Tracked {
 public:
  /// Showing also makes this class's name the sub-state, and closes every window.
  virtual void ShowComponent(bool show);

  /// Makes `action` the button's only listener. A button that is not there is skipped.
  static void SetMethod(Ref<Button> button, Listener<> action);
  /// Makes `action` the toggle's only listener.
  static void SetMethod(Ref<Toggle> toggle, Listener<bool> action);

  Ref<SceneObject> PanelObj;

 protected:
  /// `panelPath` leads from the menu's object to the panel.
  MenuComponent(Menu& parentMenu, std::string_view panelPath);

  /// The panel's first object of that name, at any depth and active or not, or that object's T. Empty if there is none.
  template <class T = SceneObject>
  Ref<T> Find(std::string_view name) const {
    const Ref<SceneObject> found = PanelObj ? PanelObj->FindDescendant(name) : nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
      return found;
    } else {
      return found ? found->Get<T>() : nullptr;
    }
  }

  /// `Find` and `SetMethod` in one: `m_Close = BindButton("CloseMenuButton", {this, &Panel::OnClose});`.
  Ref<Button> BindButton(std::string_view name, Listener<> action) const;
  Ref<Toggle> BindToggle(std::string_view name, Listener<bool> action) const;

  Ref<Menu> p_ParentMenu;
};

}  // namespace driftshot
