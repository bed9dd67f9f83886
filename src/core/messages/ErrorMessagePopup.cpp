/*
 * Fills a one-button message and closes it through that button. SetData reads the keys as it
 * writes the labels, so SetLocaKeys has to come first for them to count.
 */
#include "core/messages/ErrorMessagePopup.hpp"

#include "engine/ui/Button.hpp"

namespace driftshot {

void ErrorMessagePopup::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  OnPress(ActionButton, OnComplete);
}

void ErrorMessagePopup::SetLocaKeys(std::string locaTitle, std::string locaMessage, std::string locaActionText) {
  SetHeadingKeys(std::move(locaTitle), std::move(locaMessage));
  LocaActionText = std::move(locaActionText);
}

void ErrorMessagePopup::SetData(std::string_view titleText, std::string_view mainMessageText,
                                std::string_view buttonText, Action buttonAction) {
  WriteHeading(titleText, mainMessageText);
  Write(ButtonText, buttonText, LocaActionText);
  // Without an action the button keeps just what Show gave it.
  if (buttonAction) ActionButton->onClick.Add(this, std::move(buttonAction));
}

}  // namespace driftshot
