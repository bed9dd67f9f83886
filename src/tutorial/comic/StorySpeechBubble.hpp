#pragma once

#include "engine/scene/Component.hpp"
#include "engine/timing/Tween.hpp"
#include "tutorial/comic/Comic.hpp"

namespace driftshot {

class CanvasGroup;
class HorizontalLayout;
class Label;
class LayoutElement;
class MessageComicStory;
class RectTransform;

/// One bubble of the comic, which pops up and is written letter by letter.
class StorySpeechBubble : public Component {
 public:
  /// Answers its animation, at whose end `onWritten` runs.
  Tween Init(MessageComicStory& comic, const Page& page, Action onWritten);

  // Set by the template
  Ref<Label> text;
  Ref<CanvasGroup> group;
  /// The tail, and then the bubble.
  Ref<HorizontalLayout> HGroup;
  Ref<LayoutElement> layouElement;
  Ref<RectTransform> Dot;

 private:
  void FadeOut();

  Page m_page;
};

}  // namespace driftshot
