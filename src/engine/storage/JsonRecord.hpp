#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/EnumNames.hpp"
#include "engine/base/OrderedMap.hpp"
#include "engine/storage/Json.hpp"
#include "engine/storage/JsonFields.hpp"

// Typed values to and from JSON: numbers, texts, enumerations, `Json` itself, records (see JsonFields.hpp), and any
// nesting of optional, shared_ptr, vector, array, OrderedMap and map. Specialise `JsonCodec` for anything else.
//
// Reading is lenient: keys match exactly or else in any case, unknown keys are ignored, missing keys keep their value,
// enumerations come by number or by name, and null empties a text, list, map or pointer and leaves the rest alone.
// A value of the wrong kind throws `JsonError`, naming the path to it.
namespace driftshot {

template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value) {
  return JsonCodec<T>::Write(value);
}

/// Reads onto an existing value: a record keeps what `json` does not mention, while lists and maps are replaced.
template <class T>
void MergeJson(const Json& json, T& value) {
  JsonCodec<T>::Read(json, value);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  MergeJson(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

namespace detail {

template <class Visitor>
struct FieldVisitor {
  void List(std::string_view names, auto&... fields) {
    (static_cast<Visitor&>(*this)(TakeListedName(names), fields), ...);
  }
};

struct FieldWriter : FieldVisitor<FieldWriter> {
  void operator()(std::string_view key, const auto& field) { members.emplace_back(key, ToJson(field)); }

  Json::Object members;
};

struct FieldReader : FieldVisitor<FieldReader> {
  void operator()(std::string_view key, auto& field) {
    try {
      if (const Json* member = record.Find(key)) MergeJson(*member, field);
    } catch (const JsonError& error) {
      throw JsonError(std::string(key) + ": " + error.what());
    }
  }

  const Json& record;
};

template <class T, auto Convert>
struct ScalarCodec {
  static Json Write(const T& value) { return value; }
  static void Read(const Json& json, T& value) {
    if (!json.IsNull()) value = (json.*Convert)();
  }
};

template <class Map, class Key>
struct MapCodec {
  static Json Write(const Map& map) {
    Json::Object members;
    for (const auto& [key, value] : map) members.emplace_back(KeyText(key), ToJson(value));
    return members;
  }
  static void Read(const Json& json, Map& map) {
    map.clear();
    for (const auto& [key, value] : json.Members()) MergeJson(value, map[FromJson<Key>(key)]);
  }
  static std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
      if (!EnumName(key).empty()) return std::string(EnumName(key));
    }
    return ToJson(key).AsString();
  }
};

}  // namespace detail

template <>
struct JsonCodec<bool> : detail::ScalarCodec<bool, &Json::AsBool> {};
template <>
struct JsonCodec<int> : detail::ScalarCodec<int, &Json::AsInt> {};
template <>
struct JsonCodec<int64_t> : detail::ScalarCodec<int64_t, &Json::AsInt64> {};
template <>
struct JsonCodec<float> : detail::ScalarCodec<float, &Json::AsFloat> {};
template <>
struct JsonCodec<double> : detail::ScalarCodec<double, &Json::AsDouble> {};

template <>
struct JsonCodec<std::string> {
  static Json Write(const std::string& text) { return text; }
  static void Read(const Json& json, std::string& text) { text = json.AsString(); }
};

template <>
struct JsonCodec<Json> {
  static Json Write(const Json& value) { return value; }
  static void Read(const Json& json, Json& value) { value = json; }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct JsonCodec<Enum> {
  static Json Write(Enum value) { return static_cast<int>(value); }
  static void Read(const Json& json, Enum& value) {
    if (json.IsNull()) return;
    std::optional<Enum> named;
    if constexpr (NamedEnum<Enum>) {
      if (json.IsString()) named = ParseEnum<Enum>(json.AsString());
    }
    value = named ? *named : static_cast<Enum>(json.AsInt());
  }
};

template <class Record>
requires requires(Record& record, detail::FieldReader& reader) { record.Fields(reader); }
struct JsonCodec<Record> {
  static Json Write(const Record& record) {
    detail::FieldWriter writer;
    // The field list is shared with reading, and so cannot be const; the writer changes nothing.
    const_cast<Record&>(record).Fields(writer);
    return std::move(writer.members);
  }
  static void Read(const Json& json, Record& record) {
    if (json.Members().empty()) return;
    detail::FieldReader reader{{}, json};
    record.Fields(reader);
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Read(const Json& json, std::optional<T>& value) {
    if (json.IsNull()) return value.reset();
    MergeJson(json, value ? *value : value.emplace());
  }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Read(const Json& json, std::shared_ptr<T>& value) {
    if (json.IsNull()) return value.reset();
    if (!value) value = std::make_shared<T>();
    MergeJson(json, *value);
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& values) {
    Json::Array items;
    items.reserve(values.size());
    for (const T& value : values) items.push_back(ToJson(value));
    return items;
  }
  static void Read(const Json& json, std::vector<T>& values) {
    values.clear();
    values.reserve(json.Items().size());
    for (const Json& item : json.Items()) values.push_back(FromJson<T>(item));
  }
};

/// A short list is padded with default values, and a long one is cut.
template <class T, size_t Size>
struct JsonCodec<std::array<T, Size>> {
  static Json Write(const std::array<T, Size>& values) { return ToJson(std::vector<T>(values.begin(), values.end())); }
  static void Read(const Json& json, std::array<T, Size>& values) {
    const Json::Array& items = json.Items();
    for (size_t i = 0; i < Size; ++i) values[i] = i < items.size() ? FromJson<T>(items[i]) : T{};
  }
};

template <class Key, class Value>
struct JsonCodec<OrderedMap<Key, Value>> : detail::MapCodec<OrderedMap<Key, Value>, Key> {};

template <class Key, class Value, class Less>
struct JsonCodec<std::map<Key, Value, Less>> : detail::MapCodec<std::map<Key, Value, Less>, Key> {};

}  // namespace driftshot
