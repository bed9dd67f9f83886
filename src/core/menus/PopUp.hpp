#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Button;

/// A window over a screen. `PopUpManager` opens and closes it.
class PopUp : public Component {
 public:
  /// Called as the window opens, with the action that closes it. That action is safe to run twice, or too late.
  virtual void Show(Action onComplete) = 0;
  /// Whether the player may aim through it, as through a lesson's overlay.
  virtual bool LetsThePlayerAim() const { return false; }

  /// It is on its way out, and takes no more presses.
  bool IsClosing() const { return m_Closing; }

  /// What the back key runs.
  Action OnCompleteBase;
  /// It was opened over the blurred picture.
  bool blureUsed = false;

 protected:
  /// Leaves the manager's list of open windows. An override must call this.
  void OnDestroy() override;

  /// These decide what the home screen's back key does while this window is open. They do nothing in the other scenes.
  void OnBackKey(Action action);
  void CloseOnBackKey();
  void IgnoreBackKey() { OnBackKey({}); }

  /// Adds to a button's press: the click's cue, then `action`. A button that is not there is skipped.
  void OnPress(Ref<Button> button, Action action);

 private:
  friend class PopUpManager;

  bool m_Closing = false;
};

}  // namespace driftshot
