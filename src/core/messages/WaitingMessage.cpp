/*
 * Switches a window between waiting and answering, and delivers the delayed answer.
 */
#include "core/messages/WaitingMessage.hpp"

#include "core/ActionQueue.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void WaitingMessage::SetWaiting(bool waiting) const {
  Reveal(WaitForOpponent, waiting);
  Reveal(MessageTextUI, !waiting);
  Reveal(ActionButton, !waiting);
}

void WaitingMessage::AnswerAfter(float seconds, Action answer) {
  CallAfterRealSeconds(this, seconds, [this, answer = std::move(answer)] {
    // Checked when the time is up, as the player may have closed the window meanwhile.
    if (!IsClosing()) answer();
  });
}

void WaitingMessage::Succeed() const {
  RunIfSet(OnComplete);
  RunIfSet(m_PossitiveAction);
}

}  // namespace driftshot
