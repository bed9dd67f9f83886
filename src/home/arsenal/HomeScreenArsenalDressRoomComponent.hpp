#pragma once

#include "core/menus/MenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {

/// The arsenal and dress room.
class HomeScreenArsenalDressRoomComponent : public MenuComponent {
 public:
  explicit HomeScreenArsenalDressRoomComponent(HomeScreenMenu& menu)
      : MenuComponent(menu, "HomeScreenArsenalDressRoomPanelComponent") {}

  void InitialiaseMenuComponent() {
    HomeScreenMenu::Current().SetOnNativeBackButtonAction(
        [] { HomeScreenMenu::Current().TurnHomeScreenTopBarTogglesOff(); });
  }
  void EquipSelectedBooster(const std::string&, int) {}
  void EquipSelectedWeapon(const std::string&, int) {}
  void EquipSelectedSkin(const std::string&, int) {}
  void EquipSelectedEmoji(const std::string&, int) {}
  void SendMessageToBoosterScroller(DragStep, const PointerEvent&) {}
  void SendMessageToWeaponScroller(DragStep, const PointerEvent&) {}
  void SendMessageToSkinScroller(DragStep, const PointerEvent&) {}
  void SendMessageToEmojiScroller(DragStep, const PointerEvent&) {}
  int ReturnLocalEquipedItemsAmount(const std::string&) const { return 0; }
  void ShowCrewMemberBg(bool) {}
  void SetCurrentArsenalItem(Ref<SceneObject>, Action) {}
};

}  // namespace driftshot
