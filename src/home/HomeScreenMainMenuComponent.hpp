#pragma once

#include <array>
#include <string>

#include "core/loading/LoadSceneManager.hpp"
#include "core/menus/MenuComponent.hpp"
#include "windows/rewards/MessageRewardPopUpSmall.hpp"

namespace driftshot {

class GiftDelivery;
class HomeScreenMenu;
class Label;
class ParticleSystem;
class PlayButtonController;
class RectTransform;
class TeamAttackAbility;
enum class MatchType;
struct WorldMapInfo;

/// The panel that every other one leads back to: the play button, the mission line and the equipped boosters.
/// What greets the player here, from gifts to guided steps, is in MainMenuGreetings.cpp.
class HomeScreenMainMenuComponent : public MenuComponent {
 public:
  explicit HomeScreenMainMenuComponent(HomeScreenMenu& menu);

  void SubscribeToEvents();
  void SetupEvents() { SubscribeToEvents(); }
  void UnSubscribeFromEvents();
  void OnSceneUnloaded(int /*scene*/) { UnSubscribeFromEvents(); }
  void OnSceneLoaded_Init_HomeScreenMainMenuComponent(Scenes scene);
  /// Runs each time that the panel is shown.
  void InitializeMainMenuComponent();

  // Starting a match. These need no panel, so the end of one match can start the next.

  static void PlayMatch(MatchType matchType);
  static void PlayGame();

  // What it shows

  void RefreshMissionProgress();
  void OnMissionsAvailable();
  /// Also takes a booster that the player no longer owns out of its slot.
  void PopulateEquipedBoosters();
  void UpdateEmptyBoostersNotification(bool isEmpty);
  void UpdateSpecialAttackBar();
  /// The map's button looks the same in every world.
  void RefreshWorldMapButton() {}
  void ShowNextBigResult(int nextBigResultIndex);
  /// Blows only for a voyage to another world.
  void StartWindEffect(float direction, float speed);
  void StopWindEffect(float, float);

  // Buttons

  void GoToRaftBuildPanel();
  void GoToMissionsPanel();
  void GoToDailyRewardsPanel();
  void OpenWorldMap();
  void ActivateInteractivityGiftHolder(bool interactive);
  void StopFlyingProcess();

  // Greetings

  void CheckForWorldMap();
  void OnSuccessGetWorldMapInfo(const WorldMapInfo* info);
  void OnFailGetWorldMapsInfo();
  void DailyLoginCheck();
  void OnRewardAvailable();
  void CheckForTutorialGift();
  /// Notes the gift as given under the key `pref`, and queues the window that shows it flying to `rect`.
  void ShowRewardAfterTutorial(std::string_view pref, MessageRewardPopUpSmall::IconType type, int amount,
                               Ref<RectTransform> rect, const std::string& LocaKey);
  void AfterTutorial_Init();
  void AfterTutorialUI(int totalMatchPlayed);
  /// `OnPassStage` runs once the gift is dealt with, or at once if there is none.
  void CheckForWelcomeBackGift(const Action& OnPassStage);

  // What the guided steps point at
  Ref<RectTransform> GetMissionContainer() const;
  Ref<RectTransform> GetArsenalContainer() const { return m_ArsenalDressRoomPreviewPanel; }
  Ref<RectTransform> GetCostomizeRaftContainer() const;

  Ref<GiftDelivery> m_GiftDelivery;

 private:
  void BindWidgets();
  void ShowMissionBar(float share);
  Ref<SceneObject> AddBoosterCell(std::string& equippedId);
  /// `showFocus` is handed the action that finishes the step; `next` follows that.
  void QueueGuidedStep(std::string id, std::function<void(Action)> showFocus, Action next);

  HomeScreenMenu& m_Home;

  Ref<PlayButtonController> m_playButtonController;
  Ref<Button> m_PlayButton;
  Ref<Button> m_BattleModeButton;
  Ref<Button> m_BossModeButton;
  Ref<Button> m_GoToBuildRaftButton;
  Ref<Button> m_EditRaftButton;
  Ref<Button> m_MissionsButtonWithInfo;
  Ref<RectTransform> m_MissionProgressBar;
  Ref<Label> m_MissionProgressText;
  Ref<Label> m_MissionTittleText;
  Ref<Label> m_NextBigResultDayText;
  Ref<RectTransform> m_ArsenalDressRoomPreviewPanel;
  Ref<SceneObject> m_HighlightBoosterNotification;
  Ref<TeamAttackAbility> m_TeamAttackAbility;

  std::array<Ref<SceneObject>, 3> m_EquipedBoosters;
  Ref<ParticleSystem> m_windEffect;
  /// The daily reward has been offered during this visit.
  bool m_RewardPanelInitialised = false;
  bool m_GuidedStepQueued = false;
};

}  // namespace driftshot
