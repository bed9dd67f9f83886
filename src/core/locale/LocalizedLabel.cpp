/*
 * Writes a translated text into the label and repeats this at each language change, as long as the
 * label still shows what was last written.
 */
#include "core/locale/LocalizedLabel.hpp"

#include "core/locale/LocaleManager.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {
namespace {

std::string WithLineBreaks(std::string text) {
  // A backslash followed by the letter n, two characters that become one real line break.
  constexpr std::string_view kWrittenBreak = "\\n";
  for (auto at = text.find(kWrittenBreak); at != std::string::npos; at = text.find(kWrittenBreak, at)) {
    text.replace(at, kWrittenBreak.size(), "\n");
  }
  return text;
}

}  // namespace

void LocalizedLabel::Show(Settings settings) {
  m_Settings = std::move(settings);
  Write();
}

void LocalizedLabel::OnAttached() {
  LocaleManager::OnLanguageChangedEvent().Add(this, &LocalizedLabel::OnLanguageChanged);
  Write();
}

void LocalizedLabel::OnLanguageChanged() {
  if (Object().Get<Label>()->Text() == m_Written) Write();
}

void LocalizedLabel::Write() {
  const auto& [key, arguments, defaultText, table] = m_Settings;
  // Stored after the break conversion, since `OnLanguageChanged` compares it with the label's
  // actual text.
  m_Written = WithLineBreaks(Service<Localization>().TranslateOr(table, key, defaultText, arguments));
  Object().Get<Label>()->SetText(m_Written);
}

}  // namespace driftshot
