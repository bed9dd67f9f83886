#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace driftshot {

/// Text that is not JSON, or a value that does not fit what it is read into.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Any JSON value. An object keeps the order of its members. Typed records are in JsonRecord.hpp.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);

  // Defined out of line, so that the variant's machinery is compiled once.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws `JsonError` when `text` is malformed.
  static Json Parse(std::string_view text);

  /// Compact text, with nulls written out and numbers in their shortest form.
  std::string Dump() const;

  /// The same, laid out for people to read.
  std::string DumpIndented() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// These convert where nothing is lost ("12" to 12, 12 to "12", null to ""), and throw `JsonError` otherwise.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;

  /// The contents of an array or an object. Null counts as empty; any other kind throws `JsonError`.
  const Array& Items() const;
  const Object& Members() const;

  /// The member called `key`, by its exact name or else in any case; null when there is none or this is no object.
  const Json* Find(std::string_view key) const;

  /// As `Find`, with a null value for a missing member.
  const Json& operator[](std::string_view key) const;

  /// Adds or replaces a member; a null value becomes an object.
  void Set(std::string_view key, Json value);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  [[noreturn]] void ThrowExpected(std::string_view kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> m_Value;
};

}  // namespace driftshot
