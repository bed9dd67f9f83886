#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// Placed after an enumeration at namespace scope, makes its names known to `EnumName`, `ParseEnum` and JSON records:
///
///     enum class Material { Plastic, Wood, Metal };
///     ENUM_NAMES(Material, Plastic, Wood, Metal)
#define ENUM_NAMES(Enum, ...)                                                      \
  constexpr auto EnumTableOf(Enum) {                                               \
    using enum Enum;                                                               \
    return ::driftshot::MakeEnumTable(#__VA_ARGS__, std::to_array({__VA_ARGS__})); \
  }

namespace driftshot {

/// Compares texts, taking the capitals A to Z for their small letters.
constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

/// Takes the first name off a stringified list of macro arguments, such as "Plastic, Wood, Metal".
constexpr std::string_view TakeListedName(std::string_view& list) {
  const std::string_view name = list.substr(0, list.find(','));
  list.remove_prefix(std::min(list.size(), list.find_first_not_of(", ", name.size())));
  return name;
}

template <class Enum>
struct EnumEntry {
  Enum value;
  std::string_view name;
};

template <class Enum, size_t Count>
constexpr auto MakeEnumTable(std::string_view names, const std::array<Enum, Count>& values) {
  std::array<EnumEntry<Enum>, Count> table{};
  for (size_t i = 0; i < Count; ++i) table[i] = {values[i], TakeListedName(names)};
  return table;
}

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumTableOf(value);
};

/// Every value of an enumeration with its name, in the order listed.
template <NamedEnum Enum>
inline constexpr auto kEnumTable = EnumTableOf(Enum{});

/// The name of `value`; empty for a number that is none of the enumerators.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
  for (const auto& entry : kEnumTable<Enum>) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

/// The value called `name`, in any case.
template <NamedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& entry : kEnumTable<Enum>) {
    if (EqualsIgnoringCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace driftshot
