#pragma once

#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "tutorial/overlay/TutorialData.hpp"

namespace driftshot {

class BaseItemCell_V2;
class Button;
class CanvasGroup;
class Image;
class Label;

/// A guide with a speech bubble and up to two buttons, in a corner of the screen.
class TutorialSpeech : public Component {
 public:
  void SetData(const TutorialSpeechData& speech, const std::optional<TutorialButtonData>& buttons);
  /// Whether the next speech says that a tap goes on. Lines that end by a tap anywhere show nothing else to press.
  void ShowContinueHint(bool shown) { m_showsContinueHint = shown; }
  /// The room that the speech shown takes in its corner, with the margins round it.
  Vec2 Extent() const;
  /// Has a guide at the top stand below the bar there, which even behind a dark backdrop says whose turn it is, or,
  /// with no bar shown, at the very top.
  void KeepBelowTopBar(bool barShown = true);
  /// The screen, less the top bar where it shows.
  Rect Room(const Rect& screen) const;
  /// Where the bubble and the guide's picture stand once they have come in, in the world.
  Rect BubbleBounds() const;
  Rect AvatarBounds() const;

  // Set by the template
  std::vector<Sprite> AvatarSprites;
  float TopBarRoom = 0.f;
  Ref<Image> AvatarImage;
  Ref<Label> Speechtext;
  /// Lies at the foot of the bubble, which grows to make room for it.
  Ref<CanvasGroup> ContinueHint;
  Ref<CanvasGroup> MainGroup;
  Ref<CanvasGroup> AvatarGroup;
  Ref<CanvasGroup> SpeechContainerGroup;
  Ref<CanvasGroup> ButtonContainerGroup;
  /// The bubble's picture, with its tail on the left.
  Ref<CanvasGroup> BackgroundGroup;
  Ref<Button> Button1;
  Ref<Button> Button2;
  Ref<Label> Button1_Text;
  Ref<Label> Button2_Text;
  /// The two rows; the guide and the bubble; the buttons.
  Ref<VerticalLayout> vGroup;
  Ref<HorizontalLayout> HGroup;
  Ref<HorizontalLayout> HGroup_ButtonContainer;
  /// Keeps the bubble's place in its row while the bubble itself slides.
  Ref<LayoutElement> SpeechContainerLayout;

 private:
  void OnCreate() override;
  void FitBubble();
  void SetupButtonData();
  void SetUpSpeechDataPositions();
  void Animate();

  Ref<RectTransform> SpeechContainerRect;
  Ref<RectTransform> AvatarRect;
  Ref<RectTransform> ButtonContainerRect;
  Ref<BaseItemCell_V2> BaseItemCell_Button1;
  Ref<BaseItemCell_V2> BaseItemCell_Button2;
  TutorialSpeechData m_speechData;
  std::optional<TutorialButtonData> m_buttonData;
  /// The pivot that the guide slides in from: 1 on the left of the screen, and 0 on the right.
  float m_avatarMovePivotDirection = 1.f;
  bool m_showsContinueHint = false;
  Place m_textPlace;
  float m_topRoom = 0.f;
};

}  // namespace driftshot
