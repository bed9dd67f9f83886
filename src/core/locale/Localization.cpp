/*
 * Loads all translations and the game's id table once, on construction, and then answers lookups
 * in the current language. `Translate` marks a key without a text visibly, and `TranslateOr` turns
 * that marker into something fit for players.
 */
#include "core/locale/Localization.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/storage/Json.hpp"

namespace driftshot {

Localization::Localization() {
  const Resources& resources = Service<Resources>();
  for (const FileRecord* file : resources.TextsIn("Text")) {
    for (const std::string& fault : m_UiText.Merge(resources.ReadText(file->path).value())) {
      Log::Warning("{}: {}", file->path, fault);
    }
  }

  const Json ids = Json::Parse(resources.ReadText("TextKeys").value());
  for (const auto& [family, rows] : ids.Members()) {
    // All families share one map, so an id listed twice keeps the row read last.
    for (const auto& [id, key] : rows.Members()) m_Ids[id] = {key.AsString(), family == "Missions"};
  }
}

std::string Localization::Translate(std::string_view table, std::string_view key,
                                    const TextArguments& arguments) const {
  // Any other table name counts as a key without a translation.
  const auto text = table == kUiTextTable ? m_UiText.Find(key, m_Language) : std::nullopt;
  return text ? FillPlaceholders(*text, arguments) : NoTranslationFoundFormat + std::string(key);
}

std::string Localization::TranslateOr(std::string_view table, std::string_view key, std::string_view defaultText,
                                      const TextArguments& arguments) const {
  std::string answer = Translate(table, key, arguments);
  // A miss is known only by its marker, so both methods must build that text identically.
  if (answer != NoTranslationFoundFormat + std::string(key)) return answer;
  return std::string(defaultText.empty() ? key : defaultText);
}

}  // namespace driftshot
