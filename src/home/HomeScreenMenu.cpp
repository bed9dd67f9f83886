/*
 * Owns the panels of the home screen and decides which of them is visible. OnCreate builds the
 * components, and IniHomeScreenMenuOnLoadScene then lays out the worlds and shows the top bar and
 * the main panel. The functions that open the other panels first call HideAllPanels, which spares
 * the top bar, and then show and initialise their own. Closing one of those does not bring the
 * main panel back, so the caller has to show it.
 */
#include "home/HomeScreenMenu.hpp"

#include "core/GameManager.hpp"
#include "core/menus/BackButton.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/design/WorldMap_SO.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "effects/scenery/WaterColor.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Builder.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenRankingComponent.hpp"
#include "home/HomeScreenTopBarComponent.hpp"
#include "home/arsenal/HomeScreenArsenalDressRoomComponent.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "home/settings/HomeScreenSettingsPanelComponent.hpp"
#include "raft/grid/ThrowOff.hpp"
#include "windows/missions/MissionsHomeMessage.hpp"

namespace driftshot {
namespace {

// Keeps the object's height and changes only where it stands along the row of worlds.
void MoveToX(SceneObject& object, float x) { object.SetPosition(Vec2(x, object.Position().y)); }

}  // namespace

HomeScreenMenu::HomeScreenMenu() = default;
// Defined here, where the component types are complete, because destroying them through their
// unique pointers needs that.
HomeScreenMenu::~HomeScreenMenu() = default;

HomeScreenMenu& HomeScreenMenu::Current() { return *UiManager::Instance().HomeScreenMenu; }

void HomeScreenMenu::OnCreate() {
  Menu::OnCreate();
  m_HomeScreenTopBarComponent = std::make_unique<HomeScreenTopBarComponent>(*this);
  m_HomeScreenMainMenuComponent = std::make_unique<HomeScreenMainMenuComponent>(*this);
  m_HomeScreenRaftBuildComponent = std::make_unique<HomeScreenRaftBuildComponent>(*this);
  m_HomeScreenArsenalDressRoomComponent = std::make_unique<HomeScreenArsenalDressRoomComponent>(*this);
  m_HomeScreenSettingsPanelComponent = std::make_unique<HomeScreenSettingsPanelComponent>(*this);
  m_HomeScreenRankingComponent = std::make_unique<HomeScreenRankingComponent>(*this);
  // The unique pointers own the components; this list only refers to them so that HideAllPanels
  // can loop over them. A panel that is left out of it would stay visible when another opens.
  m_MainMenuPanelComponentList = {m_HomeScreenSettingsPanelComponent.get(),    m_HomeScreenTopBarComponent.get(),
                                  m_HomeScreenMainMenuComponent.get(),         m_HomeScreenRaftBuildComponent.get(),
                                  m_HomeScreenArsenalDressRoomComponent.get(), m_HomeScreenRankingComponent.get()};
  m_NativeBackButton = Object().GetInChildren<BackButton>();
  Service<RaftEditing>().OnCrewThrownOff.Add(this, &HomeScreenMenu::AddNewDragableCrewMember);
}

void HomeScreenMenu::IniHomeScreenMenuOnLoadScene() {
  // First, because the main panel may set sail for the next world, and the colours must blend from this one's.
  SpawMapObjects();
  HideAllPanels();
  ShowHomeScreenTopBarComponent(true);
  ShowHomeScreenMainMenuComponent(true);
}

// Sets up every world side by side, each at its own x, so that a voyage can pass from one to the
// next. The camera and the raft are then placed at the current world, whose colours the water and
// the sky take on.
void HomeScreenMenu::SpawMapObjects() {
  const WorldMap_SO& worlds = *GameManager::Instance().Templates->WorldMapScrObj;
  const auto holder = Build("MapObjects").Spawn({.parent = MapAssetsPivot->Parent(), .position = Vec2(0.f)});
  for (int index = 0; index < std::ssize(worlds._Maps); ++index) {
    const Vec2 position{WorldMapManager::XOfWorld(index), 0.f};
    worlds._Maps[index].MapObjectPrefab.Instantiate({.parent = holder, .position = position});
  }

  const int current = WorldMapManager::Instance().CurrentWorldIndex();
  MoveToX(Camera::Main()->Object(), WorldMapManager::XOfWorld(current));
  MoveToX(*_RaftBuild.MainMenuRaftPivot, WorldMapManager::XOfWorld(current));

  const WorldMap_SO::Maps& look = worlds._Maps.at(current);
  if (const auto water = MapAssetsPivot->GetInChildren<WaterColor>()) {
    water->ChangeRawColorTo(look.WaterColorFront, look.WaterColorMid, look.WaterColorBack);
  }
  *worlds.SkyMaterial = {._ColorA = look.SkyColorTop, ._ColorB = look.SkyColorBot};
}

// The top bar is skipped, since it stays up across the panels.
void HomeScreenMenu::HideAllPanels() {
  for (const Ref<MenuComponent>& panel : m_MainMenuPanelComponentList) {
    if (panel.Get() != m_HomeScreenTopBarComponent.get()) panel->ShowComponent(false);
  }
  // The back key can leave the raft builder while one of its questions is up.
  CloseCleandRaftPanel();
  _RaftBuild.NotEnoughCrewMembersPanel->SetActive(false);
}

// Hiding stops after the panel and the gift holder are switched off. Showing goes on to reset the
// back button, refresh the panel and build the raft of the player's current type.
void HomeScreenMenu::ShowHomeScreenMainMenuComponent(bool show) {
  GameManager::Log("Showing MAIN {}", show);
  HomeScreenMainMenuComponent& main = *m_HomeScreenMainMenuComponent;
  main.ShowComponent(show);
  main.ActivateInteractivityGiftHolder(show);
  if (!show) return;

  SetOnNativeBackButtonActionForMainMenu();
  main.InitializeMainMenuComponent();
  InitializeRaftBuildMainMenu(Locate::Player().UserVars.CurrentRaftType);
}

void HomeScreenMenu::ShowHomeScreenTopBarComponent(bool show) { m_HomeScreenTopBarComponent->ShowComponent(show); }

void HomeScreenMenu::ShowHomeScreenRaftBuildComponent(bool show) {
  HomeScreenRaftBuildComponent& builder = *m_HomeScreenRaftBuildComponent;
  HideAllPanels();
  if (show) {
    // The raft on display goes before the builder sets up its panel.
    DestroyRaft();
    return builder.InitialiseRaftBuildPanel();
  }

  GameManager::Log("SHOULD SAVE");
  // Only a raft with no open cost and with its whole crew aboard is finalised. A cost of 0 with
  // one member off the raft still takes the reset branch. The data is saved after either.
  if (builder.m_CostAmount != 0 || GetCrewCountOffRaft(false) > 0) {
    builder.ResetRaftItemInfoShopPanel();
  } else {
    FinalizeRaftBuild();
  }
  GameManager::Instance().SaveRaftUserData();
}

void HomeScreenMenu::ShowHomeScreenArsenalDressRoomComponent(bool show) {
  HideAllPanels();
  // Closing is what saves; opening the arsenal does not.
  if (!show) return GameManager::Instance().SaveRaftUserData();

  m_HomeScreenArsenalDressRoomComponent->ShowComponent(true);
  m_HomeScreenArsenalDressRoomComponent->InitialiaseMenuComponent();
}

void HomeScreenMenu::ShowHomeScreenSettingsComponent(bool show) {
  // While crew members are off the raft the call does nothing at all, whether to open or to close,
  // so the present panel stays. The check has to come before HideAllPanels.
  if (GetCrewCountOffRaft(false) > 0) return;
  HideAllPanels();
  if (!show) return m_HomeScreenSettingsPanelComponent->CloseSettingsPanel();

  m_HomeScreenSettingsPanelComponent->InitialiseSettingsPanel();
  m_HomeScreenSettingsPanelComponent->ShowComponent(true);
  m_HomeScreenMainMenuComponent->ActivateInteractivityGiftHolder(true);
}

void HomeScreenMenu::ShowHomeScreenRankingComponent(bool show) {
  if (GetCrewCountOffRaft(false) > 0) return;
  HideAllPanels();
  if (!show) return;

  m_HomeScreenRankingComponent->ShowComponent(true);
  m_HomeScreenRankingComponent->InitialiaseMenuComponent();
}

// Opens a window and leaves the panels as they are, unlike the functions above.
void HomeScreenMenu::InitialiseHomeScreenMissionsComponent() {
  const Template& window = GameManager::Instance().Templates->MissionsHomeMessage;
  PopUpManager::Instance().Show<MissionsHomeMessage>(window, {}, true, 0.f)->SetData();
}

void HomeScreenMenu::SetOnNativeBackButtonAction(Action action) {
  // An empty action is ignored, and the button keeps the one that it has.
  if (action) m_NativeBackButton->SetData(std::move(action), {}, false);
}

// The main panel has no panel to go back to, so the button gets no action of its own and is set to
// quit the application.
void HomeScreenMenu::SetOnNativeBackButtonActionForMainMenu() {
  m_NativeBackButton->QuitApplication = true;
  m_NativeBackButton->SetData({}, {}, true);
}

}  // namespace driftshot
