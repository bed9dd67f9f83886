/*
 * Plays comics page by page as a chain of tweens and taps. SetData brings in the comic's music,
 * and StartShowing clears the sheet, plays a title if there is one and turns to the first page
 * without a tap. Later taps go through ShowNextPage, which the isShowing flags hold back while
 * something is still coming in. A page fades in on TmpImage and then settles into PageImage. After
 * the last one, OnFadedOut starts the next comic or restores the sound and reports back.
 */
#include "tutorial/comic/MessageComicStory.hpp"

#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/StillBelow.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "tutorial/comic/StorySpeechBubble.hpp"

namespace driftshot {
namespace {

constexpr float kComicVolume = 0.5f;
constexpr float kBattleVolume = 0.8f;
constexpr float kTitleFadeSeconds = 0.6f;
constexpr float kTitleSeconds = 2.f;
constexpr float kPageFadeSeconds = 0.7f;
constexpr float kHintInSeconds = 0.5f;
constexpr float kHintOutSeconds = 0.2f;
constexpr float kEndFadeSeconds = 2.f;

}  // namespace

MessageComicStory& MessageComicStory::Open() {
  return *PopUpManager::Instance().Show<MessageComicStory>(GameManager::Instance().Templates->MessageComicStory, {},
                                                           false);
}

void MessageComicStory::OnCreate() {
  BubbleContainer->DestroyChildren();
  TmpImage->SetEnabled(false);
  PageImage->SetEnabled(true);
  storyTitle->SetAlpha(0.f);
  storyTitleGroup->SetAlpha(0.f);
  MainInfoGroup->SetAlpha(0.f);
  ContinueText->SetAlpha(0.f);
}

void MessageComicStory::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  SoundToggle->onValueChanged.Add(
      [](bool isOn) { isOn ? SoundManager::Instance().UnMute() : SoundManager::Instance().Mute(); });
}

void MessageComicStory::SetData(int comicIndex, bool showAll, Action onFinish) {
  SoundManager::Instance().SetSoundVolume(0.f);
  SoundManager::Instance().PlayMusic(MusicType::Comic, kComicVolume);
  m_showAllComicsTogather = showAll;
  OnFinish = std::move(onFinish);
  StartShowing(comicIndex);
  PositiveButton->onClick.Add(this, &MessageComicStory::ShowNextPage);
}

void MessageComicStory::GlobalInteraction(bool interactable) { MainInfoGroup->SetInteractable(interactable); }

void MessageComicStory::StartShowing(int comicIndex) {
  const Comic& comic = Comics.at(comicIndex);
  m_currentComicIndex = comicIndex;
  m_currentPageIndex = 0;
  PageImage->SetSprite({});
  // At alpha 0, FadeImaged takes no still for a comic's first page.
  PageImage->SetAlpha(0.f);
  PageImage->Object().DestroyChildren();
  if (!comic.ShowTitle) return ShowNextPage();

  isShowingTitle = true;
  storyTitle->SetText(LocaleManager::GetLocaString(comic.Titleloca));
  // The title takes 0.6 + 0.6 + 2 + 0.6 + 0.6 = 4.4 seconds, and taps are ignored throughout.
  Sequence(this)
      .Append(TweenAlpha(storyTitleGroup, 1.f, kTitleFadeSeconds))
      .Append(TweenAlpha(storyTitle, 1.f, kTitleFadeSeconds).From(0.f))
      .AppendInterval(kTitleSeconds)
      .Append(TweenAlpha(storyTitleGroup, 0.f, kTitleFadeSeconds))
      .AppendInterval(kTitleFadeSeconds)
      .OnComplete([this] {
        isShowingTitle = false;
        ShowNextPage();
      });
}

void MessageComicStory::ShowNextPage() {
  // This must come before the flags are looked at: isShowingBubble is set while the bubble plays
  // and would swallow the tap. The page stays, and turning it takes another tap.
  if (activeBubbleTween.IsPlaying()) return activeBubbleTween.Complete();
  if (isShowingTitle || isShowingImage || isShowingBubble) return GameManager::Log("IsShowing");

  const std::vector<Page>& pages = Comics.at(m_currentComicIndex).pages;
  if (m_currentPageIndex >= std::ssize(pages)) return OnCompleteAction();

  ContinueShowHide(false);
  OnPageChanged.Invoke();
  // The index moves on at once, so it names the next page while this one shows. With 3 pages it
  // stands at 3 after the last, and the following tap ends the comic.
  const Page& page = pages[m_currentPageIndex++];
  FadeImaged(page);
  if (page.Speech) ShowBubble(page);
}

void MessageComicStory::FadeImaged(const Page& page) {
  isShowingImage = true;
  GlobalInteraction(false);
  MainInfoGroup->SetAlpha(1.f);
  // A new sheet hides the old one once it has faded in. Until then the old one shows through it, as it was when the
  // page was turned. That is the same picture as a still of the old sheet fading out over the new one, which is how
  // it is painted: the new sheet is then whole and hides what lies below it, and the still is painted once where
  // the old sheet's paper and each of its panels were painted.
  if (page.page && PageImage->Alpha() > 0.f) StandStillOfPage();
  TmpImage->SetSprite(page.page);
  TmpImage->SetEnabled(static_cast<bool>(page.page));
  if (page.panels) page.panels.Instantiate({.parent = TmpImage->Object()});
  const Ref<CanvasGroup> sheet = TmpImage->Object().Get<CanvasGroup>();
  // Without a still, as on a first page or one that only adds panels, the new content itself fades
  // in. The choice rests on m_PageStill because taking a still may yield none.
  const Tween fade = m_PageStill ? TweenAlpha(m_PageStill->Get<Image>(), 0.f, kPageFadeSeconds).From(1.f)
                                 : TweenAlpha(sheet, 1.f, kPageFadeSeconds).From(0.f);
  if (m_PageStill) sheet->SetAlpha(1.f);
  // The callback refers to a page inside Comics, so that list must not change until the fade has
  // ended.
  fade.OwnedBy(this).OnComplete([this, &page] { SettlePage(page); });
}

void MessageComicStory::StandStillOfPage() {
  // What lies over the page is left out of the picture for as long as it takes: it goes on over the still.
  std::vector<Ref<SceneObject>> over;
  // Climbs from the page to the popup and gathers the later siblings at each level: for an object
  // at index 2 of 5, those at 3 and 4. Only active ones are taken, so that the last loop turns
  // nothing on that was off before.
  for (Ref<SceneObject> below = PageImage->Object(); below != Object() && below->Parent(); below = below->Parent()) {
    const std::vector<Ref<SceneObject>> siblings = below->Parent()->Children();
    for (size_t index = below->SiblingIndex() + 1; index < siblings.size(); ++index) {
      if (siblings[index]->ActiveSelf()) over.push_back(siblings[index]);
    }
  }
  for (const Ref<SceneObject>& object : over) object->SetActive(false);
  m_PageStill = StandStillBelow(TmpImage->Object());
  if (m_PageStill) m_PageStill->SetSiblingIndex(TmpImage->Object().SiblingIndex());
  for (const Ref<SceneObject>& object : over) object->SetActive(true);
}

void MessageComicStory::SettlePage(const Page& page) {
  if (m_PageStill) m_PageStill->Destroy();
  m_PageStill = {};
  // A page that only adds panels keeps the old sheet and its panels; a new sheet clears them
  // before its own move in.
  if (page.page) {
    PageImage->SetSprite(page.page);
    PageImage->SetAlpha(1.f);
    PageImage->Object().DestroyChildren();
  }
  for (const Ref<SceneObject>& panels : TmpImage->Object().Children())
    panels->SetParent(PageImage->Object(), Keep::LocalPose);
  TmpImage->SetEnabled(false);
  GlobalInteraction(true);
  isShowingImage = false;
  // For a page with speech, the hint waits until ShowBubble's callback reports that the words are
  // written.
  if (!page.Speech) ContinueShowHide(true);
}

void MessageComicStory::ShowBubble(const Page& page) {
  isShowingBubble = true;
  const auto bubble = SpeechBubleTemplate.Instantiate({.parent = BubbleContainer})->Get<StorySpeechBubble>();
  activeBubbleTween = bubble->Init(*this, page, [this] {
    ContinueShowHide(true);
    isShowingBubble = false;
  });
}

void MessageComicStory::ContinueShowHide(bool show) {
  KillTweens(ContinueText);
  TweenAlpha(ContinueText, show ? 1.f : 0.f, show ? kHintInSeconds : kHintOutSeconds).OwnedBy(this);
}

void MessageComicStory::OnCompleteAction() {
  // The index already stands past the last page, so a tap let through during this fade would begin
  // the ending again.
  GlobalInteraction(false);
  OnCompleteActionStarted.Invoke();
  TweenAlpha(MainInfoGroup, 0.f, kEndFadeSeconds).OwnedBy(this).OnComplete([this] { OnFadedOut(); });
}

void MessageComicStory::OnFadedOut() {
  // With 3 comics begun at 0, this goes on to 1 and 2 and then falls through to the finish.
  if (m_showAllComicsTogather && m_currentComicIndex + 1 < std::ssize(Comics))
    return StartShowing(m_currentComicIndex + 1);

  GameManager::Log("OnCompleteAction");
  SoundManager& sound = SoundManager::Instance();
  sound.UnMute();
  sound.SetSoundVolume(1.f);
  sound.PlayMusic(MusicType::Battle, kBattleVolume);
  RunIfSet(OnFinish);
  RunIfSet(OnComplete);
}

}  // namespace driftshot
