#pragma once

#include "engine/base/Color.hpp"
#include "home/profile/ProfileWindow.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;
class ScrollSnap;

/// One rung of the level ladder.
class LevelStepUiItem : public Component {
 public:
  /// Marks it as the player's level, or not.
  void ItemIsLevel(bool active);
  /// Translates the name that it shows.
  void SetLocaForLevels(int level);

  Ref<Label> LevelValue;
  Ref<Label> LevelName;
  Ref<Label> ScoreValue;
  Ref<Image> LevelIcon;
  Ref<SceneObject> ActiveLevel;
  Ref<SceneObject> PassiveLevel;
  Color LevelTitleTextActive;
  Color LevelTitleTextPassive;
  Color LevelValueTextActive;
  Color LevelValueTextPassive;
};

/// The level ladder: every level with the score that reaches it.
class MessagePlayerLevelStep : public ProfileWindow {
 public:
  /// Fills the ladder, which appears a moment later and turns to the player's level.
  void SetData();
  void PopulateLevelStep();
  void JumpToLevel();

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<ScrollSnap> m_LevelStepScrollSnap;
  Ref<SceneObject> m_LevelStepList;
  Ref<SceneObject> m_LevelStepPanel;
  Ref<CanvasGroup> m_LevelStepCanvasGroup;
  Ref<LevelStepUiItem> CurrentLevel;
};

}  // namespace driftshot
