#pragma once

#include "core/menus/PopUp.hpp"
#include "engine/timing/Tween.hpp"
#include "tutorial/comic/Comic.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;
class Toggle;

/// Tells the story in pages that fade into one another, a tap at a time.
class MessageComicStory : public PopUp {
 public:
  static MessageComicStory& Open();
  void Show(Action onComplete) override;

  /// Starts that comic; with `showAll`, those after it follow. Throws if there is no such comic.
  void SetData(int comicIndex, bool showAll, Action onFinish);
  /// The player's tap, which first finishes a bubble that is still being written.
  void ShowNextPage();
  void GlobalInteraction(bool interactable);

  Event<> OnPageChanged;
  /// A comic has begun to fade away.
  Event<> OnCompleteActionStarted;

  // Set by the template
  std::vector<Comic> Comics;
  Template SpeechBubleTemplate;
  Ref<CanvasGroup> MainInfoGroup;
  Ref<Button> PositiveButton;
  Ref<Label> storyTitle;
  Ref<CanvasGroup> storyTitleGroup;
  Ref<SceneObject> BubbleContainer;
  /// The page that is shown, and the one that is fading in over it, which has a `CanvasGroup`. Each holds its panels.
  Ref<Image> PageImage;
  Ref<Image> TmpImage;
  Ref<Label> ContinueText;
  Ref<Toggle> SoundToggle;

 private:
  void OnCreate() override;
  void StartShowing(int comicIndex);
  void FadeImaged(const Page& page);
  void SettlePage(const Page& page);
  /// Stands a still of the page that is shown, without what lies over it, below the page that fades in.
  void StandStillOfPage();
  void ShowBubble(const Page& page);
  void ContinueShowHide(bool show);
  void OnCompleteAction();
  void OnFadedOut();

  Action OnComplete;
  Action OnFinish;
  int m_currentComicIndex = 0;
  int m_currentPageIndex = 0;
  bool m_showAllComicsTogather = false;
  bool isShowingTitle = false;
  bool isShowingImage = false;
  /// The page that goes, as a picture while the next one fades in over it: its panels are then not painted again.
  Ref<SceneObject> m_PageStill;
  bool isShowingBubble = false;
  Tween activeBubbleTween;
};

}  // namespace driftshot
