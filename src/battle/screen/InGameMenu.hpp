#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/loading/LoadSceneManager.hpp"
#include "core/menus/Menu.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class InGameControlsComponent;
class InGameMatchEndComponent;
class InGameTopBarComponent;
class Label;
class MenuComponent;

/// The battle's screen. It builds its three panels once the scene has loaded, and is how the match reaches them.
class InGameMenu : public Menu {
 public:
  void InGameInit();

  // The top bar
  void ResetHealthBar(int teamIndex);
  /// The player's portrait, which rewards fly to.
  Ref<SceneObject> ReturnPlayerRankIconTransform() const;
  void InitialiseTutorialPlayerInfo();
  void CheckForInMatchMissionsUpdate(std::string_view type);
  /// `title` is a text's key.
  void AddSpecialShotUI(int score, std::string_view title);
  void PauseRoundTimer(bool status);
  void SetAlphaToProfilesInMatch(float alpha);

  // The controls
  bool IsSettingsOpen() const;
  void ShowEpicWinAnimation();
  void ShowZoomButton(bool status);
  void IgnoreZoomButton(bool status);
  void ApplyTeamAttackEffect();

  // The end of the match
  void InitializeMatchEndComponent(bool won, int softCurrency, int score);
  void OnRewardedAdSuccess();
  void OnDoubleRewardAdSuccess();
  InGameMatchEndComponent& GetInGameMatchEndComponent() const { return *m_InGameMatchEndedComponent; }
  Ref<Label> GetSpecialShotScore() const;
  Ref<Image> GetSpecialShotStar() const;
  /// Shows one of a loot box's prizes under `pivot`.
  static Ref<SceneObject> AddLootboxSlot(int index, Ref<SceneObject> pivot, Sprite icon, const std::string& amount,
                                         const std::string& name);
  /// Destroys whatever is active below `parent`.
  static void RemoveSlotChilds(const SceneObject& parent);

  // Set by the scene
  /// Hides the whole screen until its panels are built.
  Ref<CanvasGroup> m_Group;
  /// The face of an action's button: at rest, and while it is the selected one.
  std::array<Sprite, 2> tempButtonBackground;

  // Empty until the scene has loaded
  std::shared_ptr<InGameTopBarComponent> m_InGameTopBarComponent;
  std::shared_ptr<InGameControlsComponent> m_InGameControlsComponent;
  std::shared_ptr<InGameMatchEndComponent> m_InGameMatchEndedComponent;
  std::vector<Ref<MenuComponent>> m_InGamePanelComponentList;

 private:
  void OnCreate() override;
  void OnSceneLoaded(Scenes scene);
};

/// The panels of the battle's screen. Both throw outside a battle.
InGameTopBarComponent& BattleTopBar();
InGameControlsComponent& BattleControls();

}  // namespace driftshot
