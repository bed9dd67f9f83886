#pragma once

#include <vector>

#include "core/ActionQueue.hpp"
#include "core/menus/PopUp.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

class UIBlur;

/// Opens and closes a scene's windows, in unscaled time, and holds back what should wait until none is open.
/// No parent means the manager's own object. The newest manager serves.
class PopUpManager : public Component {
 public:
  static constexpr float kSlideDistance = 50.f;
  static constexpr float kSlideSeconds = 0.1f;
  static constexpr float kFadeSeconds = 0.2f;

  /// Throws in a scene that has none.
  static PopUpManager& Instance() { return *Existing(); }
  static Ref<PopUpManager> Existing();

  /// Slides a window up and fades it in. The listed objects are left out of the blurred picture.
  template <class T = PopUp>
  Ref<T> Show(const Template& window, Ref<SceneObject> parent = {}, bool withBlur = true,
              float FadeMoveYPos = kSlideDistance, float FadeSpeed = kSlideSeconds,
              const std::vector<Ref<SceneObject>>& skipBlureList = {}) {
    return OpenSliding(window, parent, withBlur, FadeMoveYPos, FadeSpeed, skipBlureList).template As<T>();
  }

  /// Fades a window in, without a sound or a blur. The back key closes it at once.
  template <class T = PopUp>
  Ref<T> ShowSimple(const Template& window, Ref<SceneObject> parent = {}, float FadeInSpeed = kFadeSeconds,
                    float FadeOutSpeed = kFadeSeconds) {
    return OpenFading(window, parent, FadeInSpeed, FadeOutSpeed).template As<T>();
  }

  void Hide(Ref<PopUp> view, float FadeMoveYPos = kSlideDistance, float FadeSpeed = kSlideSeconds);
  void FastHide(Ref<PopUp> view, float fadeOutSpeed);
  void CloseAllPopUps();
  /// Closes the newest window.
  void CloseLastPopUp();

  /// A window counts as open until it has been destroyed.
  bool AnyOpen() const { return !poolList.empty(); }

  /// Runs `action` now if no window is open. Else it queues: one action runs each time that the last window goes.
  void ShowQueue(Action action);
  void EnqueueAction(Action action) { m_MainQueue.Push(std::move(action)); }
  void DequeueNext() { m_MainQueue.RunNext(); }
  int QueueCount() const { return m_MainQueue.Count(); }

  /// Puts the one blurred picture under `parent`: behind its children when `isCustom`, else in front of them.
  void ShowBlur(Ref<SceneObject> parent = {}, bool isCustom = false, float Delay = 0.f);
  void ClearBlur();
  static void SkipBlureList(const std::vector<Ref<SceneObject>>& objects, bool enable);

  void AddToPool(Ref<PopUp> view) { poolList.push_back(view); }
  void RemoveFromPoolSelf(Ref<PopUp> view);
  void DestroyOnComplete(Ref<PopUp> view);
  /// Gives the back key back to the home screen's main panel, if that is all that is left.
  void BackButtonReset() const;

  Template BlurUI_Template;
  /// The open windows, the oldest first.
  std::vector<Ref<PopUp>> poolList;
  /// Whether the last window to slide in asked for the blur.
  bool m_WithBlur = false;

 private:
  void OnCreate() override;

  Ref<PopUp> OpenSliding(const Template& window, Ref<SceneObject> parent, bool withBlur, float distance, float seconds,
                         const std::vector<Ref<SceneObject>>& unblurred);
  Ref<PopUp> OpenFading(const Template& window, Ref<SceneObject> parent, float secondsIn, float secondsOut);
  Ref<SceneObject> OrOwnObject(Ref<SceneObject> parent) const { return parent ? parent : Object(); }
  void BeginClosing(PopUp& view);

  ActionQueue m_MainQueue;
  Ref<UIBlur> m_UiBlur;
};

}  // namespace driftshot
