/*
 * Holds any JSON value in one variant and converts it on request. A constructor fixes the kind;
 * each As method tries the kinds it can convert from and otherwise ends in ThrowExpected, so a
 * misfit surfaces as a JsonError. Lookups go through Find, and a null reads as an empty container,
 * which lets callers walk absent data without checks.
 */
#include "engine/storage/Json.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/base/EnumNames.hpp"

namespace driftshot {
namespace {

// The whole text has to be the number: "12" gives 12, while "12 " and "12px" stop short of the end
// and give nothing, as does a number out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// The double that prints as the float does: 0.1, where a plain cast gives 0.10000000149011612.
double Widen(float value) { return ParseNumber<double>(fmt::to_string(value)).value_or(value); }

}  // namespace

Json::Json() = default;
Json::Json(bool value) : m_Value(value) {}
Json::Json(int value) : m_Value(int64_t{value}) {}
Json::Json(int64_t value) : m_Value(value) {}
Json::Json(float value) : m_Value(Widen(value)) {}
Json::Json(double value) : m_Value(value) {}
// Without this overload a literal would pick the bool constructor, since a pointer converts to
// bool before it converts to std::string.
Json::Json(const char* text) : m_Value(std::string(text)) {}
Json::Json(std::string text) : m_Value(std::move(text)) {}
Json::Json(Array items) : m_Value(std::move(items)) {}
Json::Json(Object members) : m_Value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(m_Value); }
bool Json::IsInteger() const { return std::holds_alternative<int64_t>(m_Value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_Value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(m_Value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(m_Value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(m_Value); }

// Only a stored integer counts as a number here: 2 gives true, but 1.0, the text "1" and null all
// throw.
bool Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&m_Value)) return *flag;
  if (const auto* number = std::get_if<int64_t>(&m_Value)) return *number != 0;
  if (const auto* text = std::get_if<std::string>(&m_Value)) {
    if (EqualsIgnoringCase(*text, "true")) return true;
    if (EqualsIgnoringCase(*text, "false")) return false;
  }
  ThrowExpected("true or false");
}

int Json::AsInt() const {
  const int64_t number = AsInt64();
  if (!std::in_range<int>(number)) ThrowExpected("a 32-bit number");
  return static_cast<int>(number);
}

int64_t Json::AsInt64() const {
  constexpr double kLimit = 0x1p63;
  if (const auto* number = std::get_if<int64_t>(&m_Value)) return *number;
  if (const auto* real = std::get_if<double>(&m_Value)) {
    // The limit is 2^63, one past the largest int64_t, so the cast cannot overflow. 1000.0 gives
    // 1000; 1.5, NaN and infinity fall through to the throw.
    if (std::trunc(*real) == *real && std::abs(*real) < kLimit) return static_cast<int64_t>(*real);
  }
  if (const auto* text = std::get_if<std::string>(&m_Value)) {
    if (const auto number = ParseNumber<int64_t>(*text)) return *number;
  }
  ThrowExpected("a whole number");
}

float Json::AsFloat() const {
  const double number = AsDouble();
  // Checked before the cast, which is undefined for a finite double outside float's range: 1e39
  // throws. Lost digits are accepted.
  if (std::abs(number) > std::numeric_limits<float>::max()) ThrowExpected("a 32-bit number");
  return static_cast<float>(number);
}

double Json::AsDouble() const {
  if (const auto* real = std::get_if<double>(&m_Value)) return *real;
  if (const auto* number = std::get_if<int64_t>(&m_Value)) return static_cast<double>(*number);
  if (const auto* text = std::get_if<std::string>(&m_Value)) {
    // from_chars also reads "inf" and "nan", which JSON has no way to write, hence the finite
    // check.
    if (const auto number = ParseNumber<double>(*text); number && std::isfinite(*number)) return *number;
  }
  ThrowExpected("a number");
}

std::string Json::AsString() const {
  if (const auto* text = std::get_if<std::string>(&m_Value)) return *text;
  if (IsNull()) return {};
  if (IsNumber() || IsBool()) return Dump();
  ThrowExpected("a text");
}

const Json::Array& Json::Items() const {
  // Static, because a reference to it is returned.
  static const Array kNone;
  if (const auto* items = std::get_if<Array>(&m_Value)) return *items;
  if (IsNull()) return kNone;
  ThrowExpected("a list");
}

const Json::Object& Json::Members() const {
  static const Object kNone;
  if (const auto* members = std::get_if<Object>(&m_Value)) return *members;
  if (IsNull()) return kNone;
  ThrowExpected("an object");
}

const Json* Json::Find(std::string_view key) const {
  const auto* members = std::get_if<Object>(&m_Value);
  if (!members) return nullptr;
  for (const auto& [name, value] : *members) {
    if (name == key) return &value;
  }
  // A second pass, so that an exact name wins wherever it stands: with members "ID" and "id", the
  // key "id" finds the latter.
  for (const auto& [name, value] : *members) {
    if (EqualsIgnoringCase(name, key)) return &value;
  }
  return nullptr;
}

// Lookups can be chained: a missing member gives the shared null, and looking into that gives null
// again.
const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

void Json::Set(std::string_view key, Json value) {
  if (IsNull()) m_Value = Object{};
  if (!IsObject()) ThrowExpected("an object");
  auto& members = std::get<Object>(m_Value);
  for (auto& [name, existing] : members) {
    // Only the exact name is replaced, unlike in Find; setting "id" beside "ID" appends a second
    // member.
    if (name != key) continue;
    existing = std::move(value);
    return;
  }
  members.emplace_back(key, std::move(value));
}

// Kind and order count: integer 1 differs from 1.0, and so do objects whose members are ordered
// differently.
bool Json::operator==(const Json& other) const { return m_Value == other.m_Value; }

void Json::ThrowExpected(std::string_view kind) const {
  constexpr size_t kShownLength = 40;
  // Dump asks each value's kind before converting it, so it does not lead back here.
  throw JsonError(fmt::format("expected {}, found {}", kind, Dump().substr(0, kShownLength)));
}

}  // namespace driftshot
