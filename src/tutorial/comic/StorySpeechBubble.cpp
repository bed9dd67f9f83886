/*
 * Builds one speech bubble from a page and returns the tween that pops it in and types its words,
 * so that the comic can finish it early on a tap; the comic's events later fade it out.
 */
#include "tutorial/comic/StorySpeechBubble.hpp"

#include "core/locale/LocaleManager.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LayoutGroups.hpp"
#include "engine/ui/UiTweens.hpp"
#include "tutorial/comic/MessageComicStory.hpp"

namespace driftshot {
namespace {

constexpr float kDelay = 1.f;
constexpr float kPopSeconds = 0.5f;
constexpr float kStartScale = 0.5f;
constexpr float kTailSeconds = 0.3f;
constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

Tween StorySpeechBubble::Init(MessageComicStory& comic, const Page& page, Action onWritten) {
  m_page = page;
  // The page's own turn was announced before this bubble was made, so it is the next turn that
  // fades it.
  if (m_page.HideOnPageChange) comic.OnPageChanged.Add(this, &StorySpeechBubble::FadeOut);
  comic.OnCompleteActionStarted.Add(this, &StorySpeechBubble::FadeOut);

  const std::string words = LocaleManager::GetLocaString(page.locaID, page.locaID);
  text->SetText(words);
  const float typingSeconds = kSecondsPerCharacter * static_cast<float>(text->CharacterCount());
  text->SetVisibleCharacters(0);
  HGroup->SetReversed(page.isFliped);
  layouElement->SetPreferredWidth(static_cast<float>(page.preferedWidth));
  Dot->Object().SetActive(page.Dot);
  Object().SetLocalPosition(page.bubbleRectPosition);

  const Sequence showing = Sequence(this)
                               .AppendInterval(kDelay)
                               .Append(TweenAlpha(group, 1.f, kPopSeconds).From(0.f))
                               .Join(TweenScale(Object(), 1.f, kPopSeconds).From(kStartScale).Eased(Ease::OutBack));
  const Vec3 tailScale(page.isFliped ? -1.f : 1.f, 1.f, 1.f);
  if (page.Dot) showing.Append(TweenScale(Dot->Object(), tailScale, kTailSeconds).From(Vec3(0.f)).Eased(Ease::OutBack));
  // Typing starts together with whatever was appended last: the tail at 1.5 seconds, or without a
  // tail the pop at 1. For 40 characters, 2 seconds of typing, the whole ends at 3.5 or 3 seconds.
  return showing.Join(TweenTypedText(text, words, typingSeconds)).OnComplete(std::move(onWritten));
}

void StorySpeechBubble::FadeOut() { TweenAlpha(group, 0.f, kFadeOutSeconds); }

}  // namespace driftshot
