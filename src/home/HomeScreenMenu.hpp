#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/menus/HomeScreen.hpp"
#include "effects/currency/RewadCoins.hpp"
#include "engine/ui/Pointer.hpp"

namespace driftshot {

class BackButton;
class BoatSlot;
class HomeScreenArsenalDressRoomComponent;
class HomeScreenMainMenuComponent;
class HomeScreenRaftBuildComponent;
class HomeScreenRankingComponent;
class HomeScreenSettingsPanelComponent;
class HomeScreenTopBarComponent;
class MenuComponent;
class NotificationPanel;
class RectTransform;
class Toggle;

/// Where the player wants to go from the raft builder.
enum class QuitRaftBuildFrom {
  None,
  BackToMenu,
  Shop,
  Alliance,
  Raft,
  Arsenal,
  Techtree,
  Leaderboard,
  Settings,
  DailyBonus
};

/// The screen between matches: the top bar over one of five panels, and the player's raft before the current world.
/// Panels and windows reach one another through it. Each topic below has a source file of its own.
class HomeScreenMenu : public HomeScreen {
 public:
  struct RaftBuild {
    /// Asks before the raft is cleared.
    Ref<SceneObject> CleanRaftPanel;
    /// Warns of crew beside the raft, and of pieces that are not paid for.
    Ref<SceneObject> NotEnoughCrewMembersPanel;
    Ref<driftshot::NotificationPanel> NotificationPanel;
    /// Where the raft floats at home. The world map moves it along x.
    Ref<SceneObject> MainMenuRaftPivot;
  };

  HomeScreenMenu();
  ~HomeScreenMenu() override;

  /// The UI manager's. Throws outside the home scene, and while that is still being created.
  static HomeScreenMenu& Current();

  // Panels

  void IniHomeScreenMenuOnLoadScene();
  /// All but the top bar.
  void HideAllPanels();
  void ShowHomeScreenMainMenuComponent(bool show);
  void ShowHomeScreenTopBarComponent(bool show);
  /// Hiding these two saves the player's data.
  void ShowHomeScreenRaftBuildComponent(bool show);
  void ShowHomeScreenArsenalDressRoomComponent(bool show);
  /// These two do nothing while crew wait beside the raft.
  void ShowHomeScreenSettingsComponent(bool show);
  void ShowHomeScreenRankingComponent(bool show);
  /// Opens the missions window.
  void InitialiseHomeScreenMissionsComponent();

  /// Makes the back key run `action`; without one, nothing changes.
  void SetOnNativeBackButtonAction(Action action);
  /// Makes the back key ask whether to leave the game.
  void SetOnNativeBackButtonActionForMainMenu() override;

  // Forwarding to the panels

  HomeScreenTopBarComponent& GetHomeScreenTopBarComponent() const { return *m_HomeScreenTopBarComponent; }
  HomeScreenMainMenuComponent& GetHomeScreenMainMenuComponent() const { return *m_HomeScreenMainMenuComponent; }
  HomeScreenRaftBuildComponent& GetHomeScreenRaftBuildComponent() const { return *m_HomeScreenRaftBuildComponent; }
  HomeScreenRankingComponent& GetHomeScreenRankingComponent() const { return *m_HomeScreenRankingComponent; }
  HomeScreenArsenalDressRoomComponent& GetHomeScreenArsenalDressRoomComponent() const {
    return *m_HomeScreenArsenalDressRoomComponent;
  }

  void PopulateMainMenuEquipedBoosters();
  void OnMissionsRewardAvailable();

  void MoveTopBarCurrenciesTo(Ref<RectTransform> newParent);
  void MoveTopBarCurrenciesToInitial();
  void ShowCurrencies(bool status);
  Ref<SceneObject> GetCurrencyTransform(RewadCoins::Type type) const;
  /// Fills the top bar from the player's data again.
  void InitialiseHomeScreenTopBarComponent() override;
  void TurnHomeScreenTopBarTogglesOff();
  void TurnHomeScreenTopBarTogglesInteractivityOff(Ref<Toggle> activeToggle, bool status);
  void TurnRaftToggleOn();
  void TurnArsenalToggleOn();
  void TurnSettingsToggleOn();
  void TurnDailyBonusToggleOn();

  void EquipSelectedBooster(const std::string& id, int slotIndex);
  void EquipSelectedWeapon(const std::string& id, int slotIndex);
  void EquipSelectedSkins(const std::string& id, int slotIndex);
  void EquipSelectedEmoji(const std::string& id, int slotIndex);
  void SendMessageToBoosterScroller(DragStep msg, const PointerEvent& data);
  void SendMessageToWeaponScroller(DragStep msg, const PointerEvent& data);
  void SendMessageToSkinScroller(DragStep msg, const PointerEvent& data);
  void SendMessageToEmojiScroller(DragStep msg, const PointerEvent& data);
  int ReturnLocalEquipedItemAmount(const std::string& key) const;
  void ShowCrewMemberBg(bool v);
  void SetCurrentArsenalItem(Ref<SceneObject> dragged, Action action);
  /// What dragged items of the arsenal hang from.
  Ref<SceneObject> ReturnArsenalParentObj() const;

  void SendMessageToRaftBuildScroller(DragStep msg, const PointerEvent& data);
  void SetCurrentRaftBuildItem(Ref<SceneObject> dragged);
  /// What dragged items of the raft builder hang from.
  Ref<SceneObject> ReturnRaftBuildParentObj() const;

  // The raft stage

  /// The home raft, or the one that is being edited.
  Ref<SceneObject> GetSpawnedRaft() const { return m_SpawnedRaftHull; }
  /// Floats the stored build of that material at home, with its crew dressed and armed.
  void InitializeRaftBuildMainMenu(int raftMat);
  /// Clears the stage, and at the end of the frame puts the stored build of that material in the raft builder.
  void InitializeRaftBuild(int raftMat);
  void SpawnRaftHullAtTransform(Ref<SceneObject> pivot);
  void SpawnRaftHull(int raftMaterialIndex);
  /// Swaps the raft that is being edited for an empty hull of that size.
  void SpawnRaftHullSize(int sizeIndex);
  static void SpawnRaftPieces(Ref<SceneObject> hull, int teamIndex);
  static void SpawnRaftCharacters(Ref<SceneObject> hull);
  static void ApplySkins(Ref<SceneObject> hull);
  void DestroyRaft();
  void SpawnCharactersEdgePosition();

  /// Everything aboard falls off, each piece reporting that it leaves, and the crew reappear beside the raft.
  void CleandRaft();
  void OpenCleandRaftPanel();
  void CloseCleandRaftPanel();
  void DropRaftParts(const std::vector<Ref<SceneObject>>& parts);
  /// Has a fresh member with that crew id wait beside the raft, in place of whoever waits there.
  void AddNewDragableCrewMember(int index);
  /// Stores the raft on the stage, if there is one, in the player's data.
  void FinalizeRaftBuild();

  // Leaving the raft builder

  int GetCrewCountOffRaft(bool showMessage);
  /// The price of the pieces that are placed but not paid for.
  int GetCheckRaftBuildCoins(bool showMessage);
  /// Removes unpaid pieces, and answers whether the caller may go on. If crew wait beside the raft it may not: they are
  /// put aboard, and the way to `QuitFrom` is then taken up again, perhaps before this returns.
  bool GetRaftFinalStatus(QuitRaftBuildFrom QuitFrom);
  void DestroyUnpurchasedRaftPieces();
  void PlaceCharacterInEmptySpaces();
  static void ChangeCharacterSlotPosition(SceneObject& crewMember, BoatSlot& cell);

  // Set by the scene
  RaftBuild _RaftBuild;
  /// The sea and the sky are below it, and the worlds' sceneries go beside it.
  Ref<SceneObject> MapAssetsPivot;

  std::unique_ptr<HomeScreenTopBarComponent> m_HomeScreenTopBarComponent;
  std::unique_ptr<HomeScreenMainMenuComponent> m_HomeScreenMainMenuComponent;
  std::unique_ptr<HomeScreenRaftBuildComponent> m_HomeScreenRaftBuildComponent;
  std::unique_ptr<HomeScreenArsenalDressRoomComponent> m_HomeScreenArsenalDressRoomComponent;
  std::unique_ptr<HomeScreenSettingsPanelComponent> m_HomeScreenSettingsPanelComponent;
  std::unique_ptr<HomeScreenRankingComponent> m_HomeScreenRankingComponent;

  Ref<SceneObject> m_SpawnedRaftHull;
  int m_RaftHolderIndex = 0;
  /// Those of the raft on the stage, under which it is saved.
  int m_RaftMaterialIndex = 0;
  int m_RaftSizeIndex = 0;
  /// Where the player is bound while the crew are being put aboard.
  QuitRaftBuildFrom QuitRaftFrom = QuitRaftBuildFrom::None;

 private:
  void OnCreate() override;
  void SpawMapObjects();

  void SelectBuild(int raftMat);
  Routine RespawnForEditing(int raftMat);
  void ReplaceEditedHull(const Template& hull);
  void SaveRaftBuild();

  void ResumeLeaving();

  std::vector<Ref<MenuComponent>> m_MainMenuPanelComponentList;
  Ref<BackButton> m_NativeBackButton;
  RoutineHandle m_Respawn;
  Ref<SceneObject> m_SpawnedCharacterEdgePosition;
  std::array<Ref<SceneObject>, 3> m_CharPositions;
};

}  // namespace driftshot
