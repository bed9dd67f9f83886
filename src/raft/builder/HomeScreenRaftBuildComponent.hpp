/*
 * Opens and closes the raft builder's panel and finds the spawn points in its layout by name. The
 * work of building is left to the current `HomeScreenMenu`, which this calls on the way in and
 * asks for leave on the way out.
 */
#pragma once

#include <vector>

#include "core/menus/MenuComponent.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {

/// The raft builder's panel.
class HomeScreenRaftBuildComponent : public MenuComponent {
 public:
  explicit HomeScreenRaftBuildComponent(HomeScreenMenu& menu)
      : MenuComponent(menu, "HomeScreenRaftBuildPanelComponent") {}

  // The back action captures `this`, so the panel must live as long as that action can run.
  void InitialiseRaftBuildPanel() {
    HomeScreenMenu::Current().SetOnNativeBackButtonAction([this] { BackToMainMenu(); });
    ShowComponent(true);
    HomeScreenMenu::Current().InitializeRaftBuild(0);
  }
  void BackToMainMenu() {
    // The top bar's toggles go off only if the menu agrees to quit; otherwise the builder stays as
    // it is.
    if (HomeScreenMenu::Current().GetRaftFinalStatus(QuitRaftBuildFrom::BackToMenu))
      HomeScreenMenu::Current().TurnHomeScreenTopBarTogglesOff();
  }
  // Crew id 2 looks for "CharEdgePos_2".
  Ref<SceneObject> GetCrewSpawnPoint(int crewId) const { return Find("CharEdgePos_" + std::to_string(crewId)); }
  // One pivot serves every raft, whatever the argument.
  Ref<SceneObject> GetRaftSpawnPoint(int) const { return Find("RaftPivot_4x3"); }
  void ResetRaftItemInfoShopPanel() {}
  void RemoveUnpurchasedRaftItems() {}
  void SetCurrentRaftBuildItem(Ref<SceneObject>) {}
  void SendMessageToRaftBuildScroller(DragStep, const PointerEvent&) {}

  void ViewInfoShopPanel(const std::string&, const std::string&, int, const std::string&, bool, bool) {}
  void ShowRaftInfoOnly(bool) {}
  void ShowStickersInfoOnly(bool) {}

  RaftPieceMaterial m_CurrentRaftMaterial{};
  int m_CostAmount = 0;
  std::vector<Ref<SceneObject>> m_RaftPiecesOnRaftObj;
};

}  // namespace driftshot
