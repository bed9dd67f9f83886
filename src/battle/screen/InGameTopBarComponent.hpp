#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/menus/MenuComponent.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

class BackButton;
class CanvasGroup;
class EmojiControllerUI;
class HealthbarUI;
class Label;
class MissionTracker;
class PlayerPersonalInfo;
class RandomNamesAI;
class SpecialShotPooling;
class TurnTimerUI;

/// The top of the battle's screen: each side's card, health and emoji bubble, the turn clock, and the special shots.
class InGameTopBarComponent : public MenuComponent {
 public:
  explicit InGameTopBarComponent(Menu& menu);
  ~InGameTopBarComponent() override;

  /// Fills in the player's card, and readies the special-shot lines.
  void InitUpdates();

  // The opponent's card
  /// A premade opponent, as the lobby stored it.
  void SetRandomAiInfos();
  void SetTutorialAiInfos();
  /// The clan is not shown.
  void SetRealPlayerEnemyInfos(std::string_view name, int level, Sprite flag, Sprite userIcon,
                               std::string_view clanName = {}, Sprite clanIcon = {});
  void SetBossInfos(std::string_view name, int level);
  const std::string& GetOpponentDisplayName() const;
  /// Its portrait.
  Sprite GetOpponentLevelIcon() const;

  /// Fades both cards.
  void SetAlphaToProfiles(float alpha);
  /// The player's portrait.
  Ref<SceneObject> ReturnPlayerRankIconTransform() const;

  // Health
  /// Redraws a side's bar from its crew's health, measured against three whole members.
  void SetDamage(int teamIndex, float memberMaxHealth, float previousHealth);
  /// From 0 to 1. It lags behind a hit, as the bar's red part does.
  float GetHealthbarValue(int teamIndex) const;
  void HealthbarState(bool state);
  /// Empties the bar of a side that has nobody left.
  void ResetHealthBar(int teamIndex);
  void SetInitialBossHealth(int teamIndex, float maxHealth, float curHealth);
  void SetBossDamage(int teamIndex, float maxHealth, float curHealth, float prevHealth);

  // The clock
  /// Its two texts.
  void ShowTimer(bool status);
  /// The whole of it.
  void TimerCanvasGroup(bool state);
  void PauseRoundTimer(bool status);
  static void UpdateCanvasGroups(CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts);

  /// The signs that a barrel hangs over a raft.
  void LeftBarrelIndicatorStatus(bool status);
  void RightBarrelIndicatorStatus(bool status);
  /// Shows an emoji for `timer` seconds: the player's at once, the opponent's after a moment's thought.
  void ShowEmojiUI(Sprite emoji, float timer, int teamIndex);
  /// With `isMainMenu` the back key asks whether to give up; without, it runs `onYes` at once.
  void SetupBackButton(bool isMainMenu, Action onYes, Action onNo = {});

  Ref<SceneObject> GetSpecialShotContainer() const { return m_SpecialShotContainer; }
  Ref<SpecialShotPooling> GetSpecialShotPooler() const { return m_specialShootPooler; }

  MissionTracker& Missions() const { return *m_Missions; }

 private:
  Ref<PlayerPersonalInfo> m_PlayerPersonalInfoLeft;
  Ref<PlayerPersonalInfo> m_PlayerPersonalInfoRight;
  Ref<RandomNamesAI> m_RightRandomNames;
  /// By side.
  std::array<Ref<HealthbarUI>, 2> m_healthbar;
  Ref<EmojiControllerUI> m_EmojiController_L;
  Ref<EmojiControllerUI> m_EmojiController_R;

  Ref<TurnTimerUI> m_TimerCounter;
  Ref<SceneObject> m_TimerTurn;
  Ref<SceneObject> m_Timer;

  Ref<SceneObject> m_BarrelLeft;
  Ref<SceneObject> m_BarrelRight;
  Ref<BackButton> m_BackButton;
  Ref<SceneObject> m_SpecialShotContainer;
  Ref<SpecialShotPooling> m_specialShootPooler;
  std::unique_ptr<MissionTracker> m_Missions;
};

}  // namespace driftshot
