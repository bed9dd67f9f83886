/*
 * Asks a question and routes four buttons to two answers. A press runs its answer first and the
 * closing action after it.
 */
#include "core/messages/MessageYesOrNo.hpp"

#include "core/ActionQueue.hpp"
#include "engine/ui/Button.hpp"

namespace driftshot {

void MessageYesOrNo::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  CloseOnBackKey();
}

void MessageYesOrNo::SetLocaKeys(std::string locaTitle, std::string locaMessage, std::string locaYes,
                                 std::string locaNo) {
  SetHeadingKeys(std::move(locaTitle), std::move(locaMessage));
  LocaYes = std::move(locaYes);
  LocaNo = std::move(locaNo);
}

void MessageYesOrNo::SetData(std::string_view Tite, std::string_view message, Action OnYes, Action OnNO,
                             std::string_view NoButtonText, std::string_view YesButtonText) {
  WriteHeading(Tite, message);
  Write(NegativeButtonText, NoButtonText, LocaNo);
  Write(PositiveButtonText, YesButtonText, LocaYes);

  // Each of the three gets its own copy of OnNO; OnYes has one user and can be moved.
  for (const Ref<Button>& button : {ExitButton, OverlayButton, NegativeButton}) BindAnswer(button, OnNO);
  BindAnswer(PositiveButton, std::move(OnYes));
}

void MessageYesOrNo::BindAnswer(Ref<Button> button, Action answer) {
  Reveal(button, true);
  OnPress(button, [this, answer = std::move(answer)] {
    // A second press while the window closes must not answer again.
    if (IsClosing()) return;
    RunIfSet(answer);
    // Read when pressed, so Show may come before or after SetData.
    RunIfSet(OnComplete);
  });
}

}  // namespace driftshot
