#pragma once

#include "core/messages/Message.hpp"

namespace driftshot {

class RectTransform;

/// A message that turns a spinner while it waits for an answer, whatever the time scale.
/// An answer that comes after the window was closed is dropped.
class WaitingMessage : public Message {
 public:
  Ref<Label> ActionButtonText;
  Ref<Button> OverlayButton;
  Ref<Button> ActionButton;
  Ref<RectTransform> WaitForOpponent;

 protected:
  /// Shows either the spinner, or the text and the button.
  void SetWaiting(bool waiting) const;
  void AnswerAfter(float seconds, Action answer);
  /// Closes, and then runs the positive action.
  void Succeed() const;

  Action m_PossitiveAction;
  Action m_NegativeAction;
};

}  // namespace driftshot
