/*
 * Runs a retry loop driven by the player. A press on the button starts the spinner, a timer leads
 * to the check, and the check either succeeds or restores the button for another press.
 * SetLocaKeys must precede SetData, which reads the keys.
 */
#include "core/messages/MessageWithWaitFor.hpp"

#include "engine/base/Services.hpp"
#include "engine/host/Device.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

namespace {

constexpr float kSecondsBeforeCheck = 2.f;
constexpr float kSecondsBeforeClosing = 1.5f;
constexpr float kShakeStrength = 10.f;
constexpr float kShakeSeconds = 0.5f;

}  // namespace

void MessageWithWaitFor::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  OverlayButton->onClick.Add(this, OnComplete);
}

void MessageWithWaitFor::SetLocaKeys(std::string locaTitle, std::string locaMessage, std::string actionText) {
  SetHeadingKeys(std::move(locaTitle), std::move(locaMessage));
  ActionText = std::move(actionText);
}

void MessageWithWaitFor::SetData(Action OnPossitiveResponse, std::string_view titleText, std::string_view mainMessage,
                                 std::string_view actionBtnText, Action OnNegativeResponse) {
  WriteHeading(titleText, mainMessage);
  Write(ActionButtonText, actionBtnText, ActionText);
  // Starts with the button in view, since nothing is awaited until it is pressed.
  SetWaiting(false);
  m_PossitiveAction = std::move(OnPossitiveResponse);
  m_NegativeAction = std::move(OnNegativeResponse);
  OnPress(ActionButton, [this] { InitWaitProcess(); });
}

void MessageWithWaitFor::InitWaitProcess() {
  SetWaiting(true);
  AnswerAfter(kSecondsBeforeCheck, [this] { CheckConnection(); });
}

void MessageWithWaitFor::CheckConnection() {
  // The spinner stays on through this second delay, so a good connection closes the window 3.5
  // seconds after the press: 2 before the check and 1.5 after it.
  if (Service<Device>().IsInternetReachable()) return AnswerAfter(kSecondsBeforeClosing, [this] { Succeed(); });
  SetWaiting(false);
  ShakeAnchoredPosition(Container, Vec2(kShakeStrength), kShakeSeconds).Unscaled();
}

}  // namespace driftshot
