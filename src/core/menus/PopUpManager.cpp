/*
 * Runs a window's life from template to destruction. Opening instantiates it, starts its tweens,
 * hands it a closing action and lists it in `poolList`. Closing marks it, fades it out and
 * destroys its object, and the window's own `OnDestroy` then takes it off the list. Once the list
 * is empty, the next queued action runs and the back key may return to the main panel, so a window
 * that is still fading out holds both back.
 */
#include "core/menus/PopUpManager.hpp"

#include "core/events/Cues.hpp"
#include "core/menus/HomeScreen.hpp"
#include "core/menus/UIBlur.hpp"
#include "core/menus/UiManager.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

/// A window's animation, which begins with its fade.
Sequence Fade(Ref<PopUp> view, float alpha, float seconds) {
  const Sequence animation(view);
  animation.Unscaled();
  // Without a `CanvasGroup` the sequence has no fade, but callers still add their slide or
  // completion to it.
  if (const auto group = view->Object().Get<CanvasGroup>()) animation.Append(TweenAlpha(group, alpha, seconds));
  return animation;
}

void SetAnchoredY(RectTransform& rectangle, float y) {
  rectangle.SetAnchoredPosition({rectangle.AnchoredPosition().x, y});
}

}  // namespace

Ref<PopUpManager> PopUpManager::Existing() { return StoredInstance<PopUpManager>(); }

void PopUpManager::OnCreate() { StoredInstance<PopUpManager>() = this; }

Ref<PopUp> PopUpManager::OpenSliding(const Template& window, Ref<SceneObject> parent, bool withBlur, float distance,
                                     float seconds, const std::vector<Ref<SceneObject>>& unblurred) {
  m_WithBlur = withBlur;
  RaiseCue(this, Cues::OnWIndwonOpenUI);
  if (withBlur) {
    // Hidden only around `ShowBlur`, because `UIBlur::Initialize` takes its picture within that
    // call. The second pass sets the listed objects active whatever they were before.
    SkipBlureList(unblurred, false);
    ShowBlur(parent);
    SkipBlureList(unblurred, true);
  }

  const auto view = window.Instantiate({.parent = OrOwnObject(parent)})->Get<PopUp>();
  const Sequence opening = Fade(view, 1.f, seconds);
  if (const auto rectangle = view->Object().Get<RectTransform>()) {
    // With the default distance of 50 the window starts at y = -50 and rises to 0 in 0.1 seconds.
    SetAnchoredY(*rectangle, -distance);
    opening.Join(TweenAnchoredY(rectangle, 0.f, seconds).Eased(Ease::OutBack));
  }

  // Holds the manager by a `Ref` and tests it, so the action does nothing once the manager has
  // gone. `Hide` in turn ignores a view that is gone or already closing.
  const Action close = [self = Ref(this), view, distance, seconds] {
    if (self) self->Hide(view, distance, seconds);
  };
  view->blureUsed = withBlur;
  view->Show(close);
  // Set after `Show`, so it replaces whatever the window stored there itself.
  view->OnCompleteBase = close;
  AddToPool(view);
  return view;
}

Ref<PopUp> PopUpManager::OpenFading(const Template& window, Ref<SceneObject> parent, float secondsIn,
                                    float secondsOut) {
  const auto view = window.Instantiate({.parent = OrOwnObject(parent)})->Get<PopUp>();
  if (const auto rectangle = view->Object().Get<RectTransform>()) SetAnchoredY(*rectangle, 0.f);
  Fade(view, 1.f, secondsIn);

  // Makes both closing actions: the window's own fades over `secondsOut`, the back key's over 0
  // seconds.
  const auto closeWithin = [self = Ref(this), view](float seconds) -> Action {
    return [=] {
      if (self) self->FastHide(view, seconds);
    };
  };
  view->Show(closeWithin(secondsOut));
  view->OnCompleteBase = closeWithin(0.f);
  AddToPool(view);
  return view;
}

// Both ways of closing test `IsClosing` before they come here, so a window passes through once.
void PopUpManager::BeginClosing(PopUp& view) {
  view.m_Closing = true;
  // A second tap during the fade must not answer, claim or buy again.
  if (const auto group = view.Object().Get<CanvasGroup>()) group->SetInteractable(false);
  // A window opened without the blur leaves the backdrop of the one beneath it alone.
  if (view.blureUsed) ClearBlur();
}

void PopUpManager::Hide(Ref<PopUp> view, float FadeMoveYPos, float FadeSpeed) {
  if (!view || view->IsClosing()) return;
  RaiseCue(this, Cues::OnWIndwonCloseUI);
  BeginClosing(*view);
  if (const auto ownBlur = view->Object().GetInChildren<UIBlur>()) ownBlur->Object().SetActive(false);

  const Sequence closing = Fade(view, 0.f, FadeSpeed);
  if (const auto rectangle = view->Object().Get<RectTransform>()) {
    closing.Join(TweenAnchoredY(rectangle, -FadeMoveYPos, FadeSpeed).Eased(Ease::InFlash));
  }
  closing.OnComplete([self = Ref(this), view] { self->DestroyOnComplete(view); });
}

void PopUpManager::FastHide(Ref<PopUp> view, float fadeOutSpeed) {
  if (!view || view->IsClosing()) return;
  BeginClosing(*view);
  Fade(view, 0.f, fadeOutSpeed).OnComplete([self = Ref(this), view] {
    RaiseCue(self, Cues::OnWIndwonCloseUI);
    self->DestroyOnComplete(view);
  });
}

void PopUpManager::DestroyOnComplete(Ref<PopUp> view) {
  if (!view) return;
  KillTweens(view);
  view->Object().Destroy();
}

void PopUpManager::RemoveFromPoolSelf(Ref<PopUp> view) {
  std::erase(poolList, view);
  // With A and B open, losing B stops here because A remains; losing A then goes on. An unloading
  // scene starts no queued action.
  if (AnyOpen() || Service<World>().IsUnloading()) return;
  DequeueNext();
  // Comes after the queue: if the action has just opened a window, `AnyOpen` is true again and the
  // back key stays with that window.
  BackButtonReset();
}

void PopUpManager::CloseAllPopUps() {
  for (const Ref<PopUp>& view : poolList) FastHide(view, 0.f);
}

void PopUpManager::CloseLastPopUp() {
  // If the newest window is already closing, the action set on opening returns early, and the
  // window below is not closed in its place.
  if (AnyOpen() && poolList.back()) RunIfSet(poolList.back()->OnCompleteBase);
}

void PopUpManager::ShowQueue(Action action) {
  if (AnyOpen()) return EnqueueAction(std::move(action));
  RunIfSet(action);
}

void PopUpManager::BackButtonReset() const {
  const UiManager& ui = UiManager::Instance();
  // An empty sub-state equals no enumerator, so it fails this test.
  const bool atMainPanel = ui.ReturnMenuState() == MenuState::HomeScreenMenu &&
                           ui.GetSubState() == SubMenuState::HomeScreenMainMenuComponent;
  if (atMainPanel && !AnyOpen() && ui.Home) ui.Home->SetOnNativeBackButtonActionForMainMenu();
}

void PopUpManager::ShowBlur(Ref<SceneObject> parent, bool isCustom, float Delay) {
  // One backdrop is handed on from window to window. A doomed one can still be referenced but is
  // about to go, so it is replaced instead of moved.
  if (m_UiBlur && !m_UiBlur->Object().IsDoomed()) {
    m_UiBlur->Object().SetParent(OrOwnObject(parent), Keep::LocalPose);
  } else {
    m_UiBlur = BlurUI_Template.Instantiate({.parent = OrOwnObject(parent)})->Get<UIBlur>();
  }

  if (isCustom) {
    m_UiBlur->Object().SetAsFirstSibling();
  } else {
    m_UiBlur->Object().SetAsLastSibling();
  }
  m_UiBlur->Initialize(Delay);
}

void PopUpManager::ClearBlur() {
  if (m_UiBlur) m_UiBlur->ShowBluredImage(false, 0.f);
}

void PopUpManager::SkipBlureList(const std::vector<Ref<SceneObject>>& objects, bool enable) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(enable);
  }
}

}  // namespace driftshot
