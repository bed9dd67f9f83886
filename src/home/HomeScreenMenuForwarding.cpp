// What the home menu only passes on to its panels.

#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/HomeScreenTopBarComponent.hpp"
#include "home/arsenal/HomeScreenArsenalDressRoomComponent.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"

namespace driftshot {

// The panels are dereferenced without a check here and below, so these calls are valid only once
// the home menu has created its panels.
void HomeScreenMenu::PopulateMainMenuEquipedBoosters() { m_HomeScreenMainMenuComponent->PopulateEquipedBoosters(); }
void HomeScreenMenu::OnMissionsRewardAvailable() { m_HomeScreenMainMenuComponent->OnMissionsAvailable(); }

// A null newParent moves nothing: the top bar logs it and leaves the counters where they are.
void HomeScreenMenu::MoveTopBarCurrenciesTo(Ref<RectTransform> newParent) {
  m_HomeScreenTopBarComponent->MoveCurrenciesTo(newParent);
}

// Does nothing but log when the counters already hang from their own parent, so callers need not
// track whether they were moved.
void HomeScreenMenu::MoveTopBarCurrenciesToInitial() { m_HomeScreenTopBarComponent->MoveCurrenciesToInitial(); }
// Switches the counters' own object, so it also takes effect while a window has them.
void HomeScreenMenu::ShowCurrencies(bool status) { m_HomeScreenTopBarComponent->ShowCurrencies(status); }

Ref<SceneObject> HomeScreenMenu::GetCurrencyTransform(RewadCoins::Type type) const {
  return m_HomeScreenTopBarComponent->GetCurrencyTransform(type);
}

// May be called repeatedly: the top bar drops its old subscriptions before it adds them again.
void HomeScreenMenu::InitialiseHomeScreenTopBarComponent() { m_HomeScreenTopBarComponent->InitialiseTopBar(); }
void HomeScreenMenu::TurnHomeScreenTopBarTogglesOff() { m_HomeScreenTopBarComponent->TurnTogglesOff(); }

void HomeScreenMenu::TurnHomeScreenTopBarTogglesInteractivityOff(Ref<Toggle> activeToggle, bool status) {
  m_HomeScreenTopBarComponent->TurnTogglesInteractivityOff(activeToggle, status);
}

void HomeScreenMenu::TurnRaftToggleOn() { m_HomeScreenTopBarComponent->TurnRaftToggle(); }
void HomeScreenMenu::TurnArsenalToggleOn() { m_HomeScreenTopBarComponent->TurnArsenalToggle(); }
void HomeScreenMenu::TurnSettingsToggleOn() { m_HomeScreenTopBarComponent->TurnSettingsToggle(); }
// Runs the daily bonus handler itself, the same call that ends a delayed exit from the raft
// builder.
void HomeScreenMenu::TurnDailyBonusToggleOn() { m_HomeScreenTopBarComponent->OpenDailyBonus(true); }

// Neither id nor slotIndex is checked on the way, here or in the three methods that follow.
void HomeScreenMenu::EquipSelectedBooster(const std::string& id, int slotIndex) {
  m_HomeScreenArsenalDressRoomComponent->EquipSelectedBooster(id, slotIndex);
}

void HomeScreenMenu::EquipSelectedWeapon(const std::string& id, int slotIndex) {
  m_HomeScreenArsenalDressRoomComponent->EquipSelectedWeapon(id, slotIndex);
}

void HomeScreenMenu::EquipSelectedSkins(const std::string& id, int slotIndex) {
  m_HomeScreenArsenalDressRoomComponent->EquipSelectedSkin(id, slotIndex);
}

void HomeScreenMenu::EquipSelectedEmoji(const std::string& id, int slotIndex) {
  m_HomeScreenArsenalDressRoomComponent->EquipSelectedEmoji(id, slotIndex);
}

// A drag that begins on an item is passed step by step to the list around it. Each of the four
// arsenal lists has its own method, so the caller has to pick the one that holds the item.
void HomeScreenMenu::SendMessageToBoosterScroller(DragStep msg, const PointerEvent& data) {
  m_HomeScreenArsenalDressRoomComponent->SendMessageToBoosterScroller(msg, data);
}

void HomeScreenMenu::SendMessageToWeaponScroller(DragStep msg, const PointerEvent& data) {
  m_HomeScreenArsenalDressRoomComponent->SendMessageToWeaponScroller(msg, data);
}

void HomeScreenMenu::SendMessageToSkinScroller(DragStep msg, const PointerEvent& data) {
  m_HomeScreenArsenalDressRoomComponent->SendMessageToSkinScroller(msg, data);
}

void HomeScreenMenu::SendMessageToEmojiScroller(DragStep msg, const PointerEvent& data) {
  m_HomeScreenArsenalDressRoomComponent->SendMessageToEmojiScroller(msg, data);
}

// The amount comes from the arsenal panel, so that panel must exist even when the caller is
// elsewhere.
int HomeScreenMenu::ReturnLocalEquipedItemAmount(const std::string& key) const {
  return m_HomeScreenArsenalDressRoomComponent->ReturnLocalEquipedItemsAmount(key);
}

void HomeScreenMenu::ShowCrewMemberBg(bool v) { m_HomeScreenArsenalDressRoomComponent->ShowCrewMemberBg(v); }

// The action arrives by value and is moved on, so it is handed over without a second copy.
void HomeScreenMenu::SetCurrentArsenalItem(Ref<SceneObject> dragged, Action action) {
  m_HomeScreenArsenalDressRoomComponent->SetCurrentArsenalItem(dragged, std::move(action));
}

// This is the panel's root object, so a dragged item is not tied to the list it came from.
Ref<SceneObject> HomeScreenMenu::ReturnArsenalParentObj() const {
  return m_HomeScreenArsenalDressRoomComponent->PanelObj;
}

void HomeScreenMenu::SendMessageToRaftBuildScroller(DragStep msg, const PointerEvent& data) {
  m_HomeScreenRaftBuildComponent->SendMessageToRaftBuildScroller(msg, data);
}

// Unlike its arsenal counterpart, this takes no action to go with the dragged item.
void HomeScreenMenu::SetCurrentRaftBuildItem(Ref<SceneObject> dragged) {
  m_HomeScreenRaftBuildComponent->SetCurrentRaftBuildItem(dragged);
}

Ref<SceneObject> HomeScreenMenu::ReturnRaftBuildParentObj() const { return m_HomeScreenRaftBuildComponent->PanelObj; }

}  // namespace driftshot
