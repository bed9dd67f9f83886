/*
 * Moves the text of saved records in and out of the key-value store, and tracks which members of a
 * record were lost in reading. A lost member holds a default that looks sound, so its name is
 * remembered for the record's own repairs to ask about.
 */
#include "data/saves/StoredRecord.hpp"

#include <cctype>

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {

void SetAsideRecord(std::string_view key, std::string_view reason) {
  Log::Warning("The saved record \"{}\" is damaged ({}); its text is kept as \"{}\"", key, reason, DamagedKey(key));
  auto& store = Service<KeyValueStore>();
  // The copy has to be made before the key is deleted, or the damaged text would be gone.
  if (const StoredValue* value = store.Find(key)) store.Set(DamagedKey(key), *value);
  store.DeleteKey(key);
}

namespace {

/// Members are matched to fields in any case, and so are their names here.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& letter : folded) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return folded;
}

}  // namespace

void Repairs::NoteUnreadable(std::string_view member) {
  Note(member);
  m_Unreadable.insert(Folded(member));
}

bool Repairs::IsUnreadable(std::string_view member) const { return m_Unreadable.contains(Folded(member)); }

void NoteLostNumbers(const Json& stored, const Json& written, Repairs& repairs) {
  for (const auto& [member, value] : stored.Members()) {
    const Json* field = written.Find(member);
    // Null is compared with the field as written out, since the stored text no longer tells which
    // type belongs there.
    if (value.IsNull() && field && (field->IsNumber() || field->IsBool())) repairs.NoteUnreadable(member);
  }
}

std::optional<Json> ReadStoredObject(std::string_view key) {
  const auto& store = Service<KeyValueStore>();
  // A missing key is not damage: `LoadRecord` then returns none and sets nothing aside.
  if (!store.HasKey(key)) return std::nullopt;
  // Read where it is, as a record may be large.
  const std::string* text = std::get_if<std::string>(store.Find(key));
  Json json = Json::Parse(text ? std::string_view(*text) : std::string_view());
  if (!json.IsObject()) throw JsonError("expected an object");
  return json;
}

void StoreJson(std::string_view key, const Json& json) { Service<KeyValueStore>().SetString(key, json.Dump()); }

}  // namespace driftshot
