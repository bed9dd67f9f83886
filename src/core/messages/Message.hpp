#pragma once

#include <string>
#include <string_view>
#include "core/menus/PopUp.hpp"

namespace driftshot {

class Label;

/// What the small message windows share: a title, a text, and the action that closes them.
class Message : public PopUp {
 public:
  Ref<Label> TitleTextUI;
  Ref<Label> MessageTextUI;

 protected:
  /// Shows a key's translation or, without a key, the text. A label that is not there is skipped.
  static void Write(Ref<Label> label, std::string_view text, std::string_view key = {});
  /// Shows or hides a widget's object.
  static void Reveal(Ref<Component> widget, bool shown);

  void SetHeadingKeys(std::string title, std::string message);
  void WriteHeading(std::string_view title, std::string_view message) const;

  Action OnComplete;

 private:
  std::string LocaTitle;
  std::string LocaMessage;
};

}  // namespace driftshot
