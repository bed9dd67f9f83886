#pragma once

#include "core/messages/WaitingMessage.hpp"

namespace driftshot {

/// Asks the opponent for a rematch, which is granted half of the time.
class MessageWaitForOpponentResponse : public WaitingMessage {
 public:
  void Show(Action onComplete) override;
  /// Starts the wait. The negative action runs when the player leaves, by the button, after a refusal.
  void SetData(Action OnPossitiveResponse, Action OnNegativeResponse);
  void InitWaitProcess();
};

}  // namespace driftshot
