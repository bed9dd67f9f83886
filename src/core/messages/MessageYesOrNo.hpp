#pragma once

#include "core/messages/Message.hpp"

namespace driftshot {

/// A question. Every button answers and closes: one with yes, and the other three with no.
class MessageYesOrNo : public Message {
 public:
  void Show(Action onComplete) override;
  /// Comes before `SetData`, whose texts the keys replace.
  void SetLocaKeys(std::string locaTitle, std::string locaMessage, std::string locaYes, std::string locaNo);
  /// Mind the order: the label for no comes before that for yes.
  void SetData(std::string_view Tite, std::string_view message, Action OnYes, Action OnNO,
               std::string_view NoButtonText, std::string_view YesButtonText);

  Ref<Label> PositiveButtonText;
  Ref<Label> NegativeButtonText;
  Ref<Button> ExitButton;
  Ref<Button> OverlayButton;
  Ref<Button> NegativeButton;
  Ref<Button> PositiveButton;

 private:
  void BindAnswer(Ref<Button> button, Action answer);

  std::string LocaYes;
  std::string LocaNo;
};

}  // namespace driftshot
