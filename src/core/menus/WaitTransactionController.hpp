#pragma once

#include <string>
#include <string_view>

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class Label;

/// Is told when a request to the game services begins and ends. They all answer at once, so it shows nothing.
class WaitTransactionController : public SingletonObj<WaitTransactionController> {
 public:
  static constexpr std::string_view kWaitingText = "Waiting for process to complete!";
  static constexpr std::string_view kWaitingKey = "GENERAL_WAITING_PROCESS_COMPLETE";

  void StartMessage(std::string_view /*message*/ = kWaitingText, std::string_view /*LocaKey*/ = kWaitingKey) {}
  void StopMessage() {}

  /// Whether the scene shows an overlay. While it does, the back key is ignored.
  bool IsActive() const;

  Ref<Label> Message;
  /// The overlay's relay of events, which is on the overlay's object; only its object counts here.
  Ref<Component> eventByIndex;
  std::string defaultText{kWaitingText};
};

}  // namespace driftshot
