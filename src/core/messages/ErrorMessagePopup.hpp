#pragma once

#include "core/messages/Message.hpp"

namespace driftshot {

/// A message with one button.
class ErrorMessagePopup : public Message {
 public:
  void Show(Action onComplete) override;
  void SetLocaKeys(std::string locaTitle, std::string locaMessage, std::string locaActionText);
  /// `buttonAction` runs once the window has begun to close.
  void SetData(std::string_view titleText, std::string_view mainMessageText, std::string_view buttonText,
               Action buttonAction);

  Ref<Label> ButtonText;
  Ref<Button> ActionButton;

 private:
  std::string LocaActionText;
};

}  // namespace driftshot
