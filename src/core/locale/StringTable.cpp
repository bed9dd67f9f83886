/*
 * Holds the translations as rows of seven texts and fills numbered placeholders in them. `Merge`
 * takes in only complete rows and reports the others, so `Find` never has to deal with a gap.
 */
#include "core/locale/StringTable.hpp"

#include <algorithm>

#include "engine/storage/Json.hpp"

namespace driftshot {
namespace {

std::optional<StringTable::Row> ReadRow(const Json& value) {
  StringTable::Row row;
  if (value.IsString()) {
    row.fill(value.AsString());
  } else if (value.IsArray() && value.Items().size() == row.size()) {
    std::ranges::transform(value.Items(), row.begin(), &Json::AsString);
  }
  // Catches a wrong type or a list of the wrong length too, since the row was then left empty.
  if (std::ranges::any_of(row, &std::string::empty)) return std::nullopt;
  return row;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const TextArguments& arguments) {
  constexpr std::size_t kPlaceholderLength = 3;

  std::string filled;
  while (!text.empty()) {
    // Only a single character fits between the braces, so "{12}" is copied as it stands.
    const bool isPlaceholder = text.size() >= kPlaceholderLength && text[0] == '{' && text[2] == '}';
    const int index = isPlaceholder ? text[1] - '0' : -1;
    if (index >= 0 && index < std::ssize(arguments)) {
      // Goes straight to the output, so a "{1}" inside an argument is not replaced in turn.
      filled += arguments[index].text;
      text.remove_prefix(kPlaceholderLength);
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

std::vector<std::string> StringTable::Merge(std::string_view json) {
  std::vector<std::string> faults;
  const Json file = Json::Parse(json);
  for (const auto& [key, value] : file.Members()) {
    const std::optional<Row> row = ReadRow(value);
    if (!row) {
      faults.push_back(fmt::format("\"{}\" is not in all {} languages", key, kLanguageCount));
    } else if (!m_Rows.emplace(key, *row).second) {
      faults.push_back(fmt::format("\"{}\" is translated twice", key));
    }
  }
  return faults;
}

std::optional<std::string_view> StringTable::Find(std::string_view key, int language) const {
  const auto found = m_Rows.find(key);
  if (found == m_Rows.end()) return std::nullopt;
  // `at` throws for an index outside 0 to 6. The view points into the table and needs it to stay
  // alive.
  return found->second.at(language);
}

}  // namespace driftshot
