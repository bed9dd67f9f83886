#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace driftshot {

/// A text or a number that takes the place of "{0}", "{1}" and so on in a translation.
struct TextArgument {
  TextArgument(std::string value) : text(std::move(value)) {}
  TextArgument(std::string_view value) : text(value) {}
  TextArgument(const char* value) : text(value) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> TextArgument(Number value) : text(fmt::format("{}", value)) {}

  std::string text;
};

using TextArguments = std::vector<TextArgument>;

/// Puts the arguments in place. A placeholder without an argument stays as it is.
std::string FillPlaceholders(std::string_view text, const TextArguments& arguments);

/// Texts by key, each in all the game's languages.
class StringTable {
 public:
  static constexpr int kLanguageCount = 7;

  using Row = std::array<std::string, kLanguageCount>;
  using Rows = std::map<std::string, Row, std::less<>>;

  /// Takes in a JSON object whose members are lists of seven texts, or one text for a name that never changes.
  /// Answers a sentence for each member that it had to leave out.
  std::vector<std::string> Merge(std::string_view json);

  /// Nothing for a key that the table lacks.
  std::optional<std::string_view> Find(std::string_view key, int language) const;
  const Rows& AllRows() const { return m_Rows; }

 private:
  Rows m_Rows;
};

}  // namespace driftshot
