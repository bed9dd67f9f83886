#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/locale/StringTable.hpp"

namespace driftshot {

/// The one string table: every file under assets/text, merged.
inline constexpr std::string_view kUiTextTable = "UI Text";

struct Language {
  /// In English. It is also the key of the language's name in the table.
  std::string_view name;
  /// As the device names it.
  std::string_view code;
  /// The country whose flag stands for it.
  std::string_view flag;
};

/// In the order of the table's columns.
inline constexpr std::array<Language, StringTable::kLanguageCount> kLanguages = {{
    {"English", "en", "GB"},
    {"German", "de", "DE"},
    {"Spanish", "es", "ES"},
    {"Portuguese", "pt", "PT"},
    {"Turkish", "tr", "TR"},
    {"French", "fr", "FR"},
    {"Italian", "it", "IT"},
}};

/// The translations and the current language, reached as `Service<Localization>()`. Screens use `LocaleManager`.
class Localization {
 public:
  /// The key under which one of the game's ids is translated.
  struct IdRow {
    std::string key;
    bool takesArguments = false;
  };
  using IdTable = std::map<std::string, IdRow, std::less<>>;

  Localization();

  static bool IsLanguage(int index) { return index >= 0 && index < std::ssize(kLanguages); }
  int CurrentLanguage() const { return m_Language; }
  void SetCurrentLanguage(int index) { m_Language = index; }

  /// A key's text in the current language, or `NoTranslationFoundFormat` and the key.
  std::string Translate(std::string_view table, std::string_view key, const TextArguments& arguments) const;
  /// What a player should see instead of that: the default text or, if that is empty, the bare key.
  std::string TranslateOr(std::string_view table, std::string_view key, std::string_view defaultText,
                          const TextArguments& arguments) const;

  const StringTable& UiText() const { return m_UiText; }
  const IdTable& Ids() const { return m_Ids; }

  std::string NoTranslationFoundFormat = "<size=20>No translation - <color=red>";

 private:
  StringTable m_UiText;
  IdTable m_Ids;
  int m_Language = 0;
};

}  // namespace driftshot
