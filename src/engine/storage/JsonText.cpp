// Json to and from text: the one file that pays for compiling the JSON library.
#include <nlohmann/json.hpp>

#include "engine/storage/Json.hpp"

namespace driftshot {
namespace {

using Library = nlohmann::ordered_json;

/// Values are copied and freed recursively, so a hostile text must not be able to exhaust the stack.
constexpr size_t kMaxDepth = 64;

Library ToLibrary(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  if (json.IsArray()) {
    Library items = Library::array();
    for (const Json& item : json.Items()) items.push_back(ToLibrary(item));
    return items;
  }
  if (json.IsObject()) {
    // Appended directly: the library's own insertion would search for every key first.
    Library::object_t members;
    members.reserve(json.Members().size());
    for (const auto& [key, value] : json.Members()) members.emplace_back(key, ToLibrary(value));
    return members;
  }
  return nullptr;
}

}  // namespace

/// Builds a value straight from the parser's events, with no tree of the library's in between.
class Json::Builder {
 public:
  Json Take() { return std::move(m_Root); }

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  bool number_unsigned(uint64_t value) {
    return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(const std::string& text) { return Add(text); }
  bool binary(Library::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Object{}); }
  bool key(const std::string& name) {
    std::get<Object>(m_Open.back().m_Value).emplace_back(name, Json{});
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Array{}); }
  bool end_array() { return Close(); }
  bool parse_error(size_t position, const std::string&, const std::exception&) {
    throw JsonError("malformed JSON at byte " + std::to_string(position));
  }

 private:
  bool Add(Json value) {
    if (m_Open.empty()) {
      m_Root = std::move(value);
    } else if (auto* items = std::get_if<Array>(&m_Open.back().m_Value)) {
      items->push_back(std::move(value));
    } else {
      std::get<Object>(m_Open.back().m_Value).back().second = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    if (m_Open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    m_Open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    Json container = std::move(m_Open.back());
    m_Open.pop_back();
    return Add(std::move(container));
  }

  Json m_Root;
  std::vector<Json> m_Open;
};

Json Json::Parse(std::string_view text) {
  Builder builder;
  Library::sax_parse(text, &builder);
  return builder.Take();
}

std::string Json::Dump() const { return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace); }

std::string Json::DumpIndented() const {
  return ToLibrary(*this).dump(2, ' ', false, Library::error_handler_t::replace);
}

}  // namespace driftshot
