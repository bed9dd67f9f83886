/*
 * Plays out a simulated request: SetData shows the spinner at once, and a timer then draws the
 * reply at random. A grant goes through Succeed, while a refusal brings back the text and the
 * button.
 */
#include "core/messages/MessageWaitForOpponentResponse.hpp"

#include "core/ActionQueue.hpp"
#include "engine/base/Random.hpp"

namespace driftshot {

namespace {

constexpr float kSecondsToAnswer = 5.f;
constexpr float kRefusalChance = 0.5f;

}  // namespace

void MessageWaitForOpponentResponse::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  OnPress(OverlayButton, OnComplete);
}

void MessageWaitForOpponentResponse::SetData(Action OnPossitiveResponse, Action OnNegativeResponse) {
  m_PossitiveAction = std::move(OnPossitiveResponse);
  m_NegativeAction = std::move(OnNegativeResponse);
  OnPress(ActionButton, [this] {
    RunIfSet(m_NegativeAction);
    RunIfSet(OnComplete);
  });
  InitWaitProcess();
}

void MessageWaitForOpponentResponse::InitWaitProcess() {
  SetWaiting(true);
  AnswerAfter(kSecondsToAnswer, [this] {
    // A draw of 0.7 succeeds; one of 0.3 is a refusal.
    if (Random::Value() >= kRefusalChance) return Succeed();
    SetWaiting(false);
  });
}

}  // namespace driftshot
