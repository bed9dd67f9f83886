#include "home/HomeScreenMenu.hpp"

#include "core/menus/BackButton.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"

namespace driftshot {

void HomeScreenMenu::IniHomeScreenMenuOnLoadScene() {
  m_NativeBackButton = Object().GetInChildren<BackButton>();
  m_HomeScreenMainMenuComponent = std::make_shared<HomeScreenMainMenuComponent>(*this);
  m_HomeScreenMainMenuComponent->ShowComponent(true);
  SetOnNativeBackButtonActionForMainMenu();
}

void HomeScreenMenu::SetOnNativeBackButtonAction(Action action) {
  if (action) m_NativeBackButton->SetData(std::move(action), {}, false);
}

void HomeScreenMenu::SetOnNativeBackButtonActionForMainMenu() {
  m_NativeBackButton->QuitApplication = true;
  m_NativeBackButton->SetData({}, {}, true);
}

}  // namespace driftshot
