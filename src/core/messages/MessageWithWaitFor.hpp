#pragma once

#include "core/messages/WaitingMessage.hpp"

namespace driftshot {

/// Offers to try the connection again, for as long as there is none.
class MessageWithWaitFor : public WaitingMessage {
 public:
  void Show(Action onComplete) override;
  void SetLocaKeys(std::string locaTitle, std::string locaMessage, std::string actionText);
  void SetData(Action OnPossitiveResponse, std::string_view titleText, std::string_view mainMessage,
               std::string_view actionBtnText, Action OnNegativeResponse);
  void InitWaitProcess();

  /// What shakes when the connection is still missing.
  Ref<RectTransform> Container;

 private:
  void CheckConnection();

  std::string ActionText;
};

}  // namespace driftshot
