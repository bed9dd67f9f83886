/*
 * Writes and toggles widgets that a window may lack, and keeps the heading's two keys. A stored
 * key wins over the text passed in, so keys must be set before WriteHeading runs.
 */
#include "core/messages/Message.hpp"

#include "core/locale/LocaleManager.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void Message::Write(Ref<Label> label, std::string_view text, std::string_view key) {
  if (!label) return;
  if (key.empty()) return label->SetText(text);
  LocaleManager::SetLocaText(key, label);
}

void Message::Reveal(Ref<Component> widget, bool shown) {
  if (widget) widget->Object().SetActive(shown);
}

void Message::SetHeadingKeys(std::string title, std::string message) {
  LocaTitle = std::move(title);
  LocaMessage = std::move(message);
}

void Message::WriteHeading(std::string_view title, std::string_view message) const {
  Write(TitleTextUI, title, LocaTitle);
  Write(MessageTextUI, message, LocaMessage);
}

}  // namespace driftshot
