/*
 * Runs the arsenal panel: its tabs, the weapon families within one of them, the item being dragged
 * and the booster lesson. The constructor finds and binds the widgets once, and
 * InitialiaseMenuComponent then brings up the boosters. A toggle calls its tab's open method,
 * which lets SwitchTab change the panels and then fills the inventory, the equipped row and the
 * crew. Switching tabs or leaving the panel also drops the item being dragged, so none is left
 * hanging over another view.
 */
#include "home/arsenal/HomeScreenArsenalDressRoomComponent.hpp"
#include "home/arsenal/ArsenalNames.hpp"

#include <utility>

#include "core/ActionQueue.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Toggle.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/arsenal/InventoryScrollerController.hpp"
#include "tutorial/TutorialFocusHelper.hpp"

namespace driftshot {
namespace {

// The limit is inclusive: with 5 matches played the lesson is still offered, with 6 it is not.
constexpr int kLastMatchWithLesson = 5;
// The prefix and the id together name the lesson's stage, and the same pair must be used to check
// it and to complete it.
constexpr std::string_view kLessonPrefix = "ArsenalMenu_";
constexpr std::string_view kLessonId = "DragPiece";
constexpr float kLessonDelay = 0.5f;

}  // namespace

HomeScreenArsenalDressRoomComponent::HomeScreenArsenalDressRoomComponent(HomeScreenMenu& menu)
    : MenuComponent(menu, ArsenalNames::kPanel, SubMenuState::HomeScreenArsenalDressRoomComponent), m_Home(menu) {
  m_InventoryPanel = Find<RectTransform>(ArsenalNames::kInventoryPanel);
  m_BackToHomeScreenButton = BindButton(ArsenalNames::kBackToHomeScreenButton, {this, &Self::GoBackToHomeScreen});
  Find(ArsenalNames::kGoToTechTree)->SetActive(false);

  m_Boosters = BindTab(ItemType::Booster, "Boosters", "CharacterEquipedBoosterPanel", &Self::OpenInventoryBoostersTab);
  m_Weapons = BindTab(ItemType::Weapon, "Weapons", "CharacterEquipedWeaponPanel", &Self::OpenInventoryWeaponsTab);
  m_Skins = BindTab(ItemType::Skin, "Skins", "CharacterEquipedSkinPanel", &Self::OpenInventorySkinsTab);
  m_Emojies = BindTab(ItemType::Emojies, "Emojies", "CharacterEquipedEmojiesPanel", &Self::OpenInventoryEmojiTab);

  m_LeftWeaponTabsPanel = Find(ArsenalNames::kLeftWeaponTabs);
  m_LeftToggleTennis = BindToggle(ArsenalNames::kToggleTennis, {this, &Self::OnTennisTabSelected});
  m_LeftToggleAcid = BindToggle(ArsenalNames::kToggleAcid, {this, &Self::OnAcidTabSelected});
  m_LeftToggleFire = BindToggle(ArsenalNames::kToggleFire, {this, &Self::OnFireTabSelected});
  m_LeftToggleCannon = BindToggle(ArsenalNames::kToggleCannon, {this, &Self::OnCannonTabSelected});
  m_Notification_WeaponType = Find<CanvasGroup>(ArsenalNames::kHighlightNotificatonWeapon);

  BindSlots();
  BindInfoBar();
}

// Gathers what SwitchTab and LoadGrid need to treat the four kinds alike. The open method is bound
// to the toggle and gets its new state, so it is called for switching off as well as on.
HomeScreenArsenalDressRoomComponent::Tab HomeScreenArsenalDressRoomComponent::BindTab(ItemType type,
                                                                                      const std::string& name,
                                                                                      std::string_view row,
                                                                                      void (Self::*open)(bool)) {
  const Tab tab{.type = type,
                .toggle = BindToggle(ArsenalNames::KindTab(name), {this, open}),
                .inventoryObject = Find(ArsenalNames::KindInventory(name)),
                .scrollerController = Find<InventoryScrollerController>(ArsenalNames::KindScroller(name)),
                .equipedPanel = Find(row)};
  // Only the boosters' inventory starts out visible, matching the tab that
  // InitialiaseMenuComponent opens.
  tab.inventoryObject->SetActive(type == ItemType::Booster);
  return tab;
}

void HomeScreenArsenalDressRoomComponent::InitialiaseMenuComponent() {
  BindBackKey();
  m_Home.MoveTopBarCurrenciesToInitial();
  // The counts are rebuilt from the player's data on each opening, so equipment changed in the
  // meantime is picked up.
  InitialiseLocalEquipedItemsLocal();
  // Setting a toggle that is already on changes nothing and so cannot be relied on to call the
  // handler, which is why it is called directly in that case. Otherwise the change of state opens
  // the tab.
  m_Boosters.toggle->IsOn() ? OpenInventoryBoostersTab(true) : m_Boosters.toggle->SetOn(true);
  m_LeftWeaponTabsPanel->SetActive(false);
  AfterTutorial_Init();
}

void HomeScreenArsenalDressRoomComponent::BindBackKey() {
  m_Home.SetOnNativeBackButtonAction([this] { GoBackToHomeScreen(); });
}

void HomeScreenArsenalDressRoomComponent::GoBackToHomeScreen() {
  RaiseCue(m_BackToHomeScreenButton, Cues::OnButtonPressed);
  DropCurrentArsenalItem();
  m_Home.MoveTopBarCurrenciesToInitial();
  m_Home.HideAllPanels();
  m_Home.TurnHomeScreenTopBarTogglesOff();
}

// Does the part of a switch that all tabs share. For a tab going off it hides the inventory and
// stops, and the tab coming on sets the equipped rows for all four.
void HomeScreenArsenalDressRoomComponent::SwitchTab(const Tab& tab, bool on) {
  m_ArsenalItemType = tab.type;
  ShowArsenalInfoPanel(!on);
  m_CostPanel->SetActive(false);
  tab.inventoryObject->SetActive(on);
  if (!on) return;

  RaiseCue(tab.toggle, Cues::OnButtonPressed);
  DropCurrentArsenalItem();
  // Tabs are compared by address, here and below, so the argument must be one of these four
  // members. A copy would match none of them and hide every row.
  for (const Tab* other : {&m_Boosters, &m_Weapons, &m_Skins, &m_Emojies})
    other->equipedPanel->SetActive(other == &tab);
  // Only weapons and skins are shown on the crew, so the other two tabs hide the panel for it.
  m_CharacterWorldPosPanel->SetActive(&tab == &m_Weapons || &tab == &m_Skins);
}

void HomeScreenArsenalDressRoomComponent::OpenInventoryBoostersTab(bool on) {
  SwitchTab(m_Boosters, on);
  if (!on) return;
  InitialiseBoostersInventory();
  // No slot is selected when the tab has just been opened.
  PopulateEquipedBoosters(-1);
  ClearCrewMembers();
}

void HomeScreenArsenalDressRoomComponent::OpenInventoryWeaponsTab(bool on) {
  SwitchTab(m_Weapons, on);
  // Comes before the early return because the family tabs must also disappear when the weapons tab
  // goes off.
  m_LeftWeaponTabsPanel->SetActive(on);
  if (!on) return;
  // Loads the list by way of the tennis family, so the tab opens on that one whichever was on show
  // before. As with the boosters, a toggle that is already on needs the direct call.
  m_LeftToggleTennis->IsOn() ? OnTennisTabSelected(true) : m_LeftToggleTennis->SetOn(true);
  PopulateEquipedWeapons();
  ShowCrew(true);
}

void HomeScreenArsenalDressRoomComponent::OpenInventorySkinsTab(bool on) {
  SwitchTab(m_Skins, on);
  if (!on) return;
  InitialiseSkinsInventory();
  PopulateEquipedSkins();
  // Keeps a crew left by the weapons tab and has it unarmed, or makes a new one.
  ShowCrew(false);
}

void HomeScreenArsenalDressRoomComponent::OpenInventoryEmojiTab(bool on) {
  SwitchTab(m_Emojies, on);
  if (!on) return;
  InitialiseEmojiInventory();
  PopulateEquipedEmojies(-1);
  ClearCrewMembers();
}

// The families share the inventory object of the weapons tab, so a switch refills one list rather
// than swapping between several.
void HomeScreenArsenalDressRoomComponent::SwitchFamily(WeaponType family, BadgeTag badge, bool on) {
  ShowArsenalInfoPanel(!on);
  m_CostPanel->SetActive(false);
  m_Weapons.inventoryObject->SetActive(on);
  if (!on) return;

  InitialiseWeaponsInventory(family);
  RaiseCue(ToggleOf(family), Cues::OnButtonPressed);
  // The badge is hidden by its alpha, so its object stays active.
  m_Notification_WeaponType->SetAlpha(HighlighterManager::Instance().Check(EnumName(badge), badge) ? 1.f : 0.f);
}

Toggle& HomeScreenArsenalDressRoomComponent::ToggleOf(WeaponType family) const {
  switch (family) {
    case WeaponType::ACID: return *m_LeftToggleAcid;
    case WeaponType::FIRE: return *m_LeftToggleFire;
    case WeaponType::CANNON: return *m_LeftToggleCannon;
    // Tennis also stands in for any type without a toggle of its own, so a reference can always be
    // returned.
    default: return *m_LeftToggleTennis;
  }
}

void HomeScreenArsenalDressRoomComponent::LoadGrid(const Tab& tab, WeaponType family) {
  // Only the panel is bound in advance, and the list supplies the item and its index when it makes
  // the call.
  tab.scrollerController->InitialiseScroller(tab.type, std::bind_front(&Self::InitializeArsenalItemInfoBar, this),
                                             family);
}

void HomeScreenArsenalDressRoomComponent::ReloadWeapons() {
  // A weapon that was bought from its slot may be of another family than the one on show.
  ToggleOf(m_WeaponType).SetOnWithoutNotify(true);
  // The toggle was set without notifying, so no handler loads the list and it has to be done here.
  InitialiseWeaponsInventory(m_WeaponType);
}

// Passes a drag on to the list's own object, so the list can scroll although the pointer event
// arrived elsewhere.
void HomeScreenArsenalDressRoomComponent::Scroll(const Tab& tab, DragStep step, const PointerEvent& pointer) {
  SendDrag(tab.scrollerController->Object(), step, pointer);
}

// The previous item is dropped before the new one is stored. The other way round, the drop would
// destroy the new item and run its release action at once.
void HomeScreenArsenalDressRoomComponent::SetCurrentArsenalItem(Ref<SceneObject> dragged, Action releaseSlot) {
  DropCurrentArsenalItem();
  m_CurrentDraggingItem = dragged;
  m_ResetEquippedSlotAction = std::move(releaseSlot);
}

void HomeScreenArsenalDressRoomComponent::DropCurrentArsenalItem() {
  if (m_CurrentDraggingItem) m_CurrentDraggingItem->Destroy();
  // The action is taken out of the member before it runs, so it runs once even if it leads back
  // here.
  RunIfSet(std::exchange(m_ResetEquippedSlotAction, {}));
  ShowCrewMemberBg(false);
}

void HomeScreenArsenalDressRoomComponent::AfterTutorial_Init() {
  if (Locate::Services().GetPlayStatistics()->TotalMatch <= kLastMatchWithLesson) DragBoosterTutorial();
}

void HomeScreenArsenalDressRoomComponent::DragBoosterTutorial() {
  if (Locate::Player().TutorialStageCheckComplete(kLessonPrefix, kLessonId)) return;
  // The guide stands where the hint is, which would peep out beside it.
  const Ref<SceneObject> hint = Find(ArsenalNames::kVacant);
  // The hint is captured by value because the queued step can run after this method has returned.
  // It is checked again each time it is used, as it may be gone by then.
  PopUpManager::Instance().ShowQueue([hint] {
    if (hint) hint->SetActive(false);
    const Action finish = [hint] {
      // The stage is completed in this callback and not when the lesson is shown, so until it has
      // run the lesson can be offered again.
      Locate::Player().TutorialStageSetComplete(kLessonPrefix, kLessonId);
      if (hint) hint->SetActive(true);
    };
    TutorialFocusHelper::Instance().ShowArsenalMenuItem(finish, ItemType::Booster, true, kLessonDelay);
  });
}

// Collects what the booster lesson keeps in sight: the toggles of all four tabs, the frame round
// the equipped row, and the cards in the list's active rows.
InSight HomeScreenArsenalDressRoomComponent::BoostersInSight() const {
  InSight kept;
  for (const Tab* tab : {&m_Boosters, &m_Weapons, &m_Skins, &m_Emojies}) kept.Keep(tab->toggle->Object());
  kept.Keep(m_Boosters.equipedPanel->FindChild(ArsenalNames::kRack));
  // A recycled list is not scrolled during a lesson, so the rows in view now are those that stay in view.
  for (const Ref<ListCell>& row : m_Boosters.scrollerController->scroller->ActiveCells()) {
    for (const Ref<SceneObject>& card : row->Object().Children()) kept.Keep(card);
  }
  return kept;
}

// Gives the first card of the first row. If there is no such row, or the type is not one of the
// arsenal's, it falls back to the whole inventory panel.
Ref<RectTransform> HomeScreenArsenalDressRoomComponent::GetFirstInventoryItem(ItemType type) const {
  const Ref<ListCell> row = m_Boosters.scrollerController->scroller->CellAt(0);
  if (!row || !InventoryItemRowCellView::IsArsenal(type)) return m_InventoryPanel;
  return row->Object().Child(0)->Get<RectTransform>();
}

}  // namespace driftshot
