#pragma once

#include <optional>
#include <queue>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

class CanvasGroup;
class Label;
class RectTransform;

/// One special shot's line: what it was, and its points.
class SpecialShotSlotUI : public Component {
 public:
  void Setup(int score, std::string_view title);
  void SetupWithLoca(int score, std::string_view Key);

  // Set by the template
  Ref<Label> TitleText;
  Ref<Label> ScoreText;
  Ref<CanvasGroup> BoardUI;
  /// The part that slides away.
  Ref<RectTransform> Container;
};

/// Shows the player's special shots for a moment each, the newest on top. One that finds no free line is not shown.
class SpecialShotPooling : public Component {
 public:
  /// Makes the lines, the first time that it is called.
  void InitPooler(Ref<SceneObject> container);
  /// `title` is a text's key.
  void AddSpecialShotUI(int score, std::string_view title);
  /// Where the lines are that are shown, in the world.
  std::optional<Rect> ShownBounds() const;

  // Set by the scene
  Template LineTemplate;
  int maxCount = 5;
  AudioClip sounClip;

 private:
  void Prepare(int maxAmount, Ref<SceneObject> container);
  void Setup(SpecialShotSlotUI& specialShot, int score, std::string_view title);
  void SlideAway(Ref<SpecialShotSlotUI> line);

  Ref<SceneObject> Container;
  std::queue<Ref<SpecialShotSlotUI>> m_IdleLines;
};

}  // namespace driftshot
