#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/saves/Counts.hpp"
#include "engine/storage/JsonRecord.hpp"
#include "engine/storage/KeyValueStore.hpp"

// The player's progress is a handful of JSON records in the key-value store. Damage to one must never stop the game or
// touch another: the record is mended or dropped, one warning names its key, and its text is kept under a side key.
namespace driftshot {

/// Warns of the damage, and moves the value of `key` to its side key.
void SetAsideRecord(std::string_view key, std::string_view reason);

/// The object stored under `key`, or none if the key is missing. Anything else there throws `JsonError`.
std::optional<Json> ReadStoredObject(std::string_view key);

void StoreJson(std::string_view key, const Json& json);

/// The list of what had to be put right in a record that could be read.
class Repairs {
 public:
  /// Each thing is named once, however many of the repairs find it.
  void Note(std::string_view what) {
    if (m_Noted.emplace(what).second) m_Summary += (m_Summary.empty() ? "bad " : ", bad ") + std::string(what);
  }

  /// A member of the wrong type, which kept its default. The record's own repairs treat it as out of range.
  void NoteUnreadable(std::string_view member);
  /// Whether that member, named in any case, was of the wrong type.
  bool IsUnreadable(std::string_view member) const;

  template <class T>
  void Clamp(std::string_view what, T& value, T lowest, T highest) {
    if (value < lowest || value > highest) Note(what);
    value = std::clamp(value, lowest, highest);
  }

  /// A count that is negative or absurd says nothing of what it was, and becomes 0.
  void MendCount(std::string_view what, int& count) {
    if (count >= 0 && count <= kLargestCount) return;
    Note(what);
    count = 0;
  }

  /// Empty if the record was sound.
  const std::string& Summary() const { return m_Summary; }

 private:
  std::string m_Summary;
  std::set<std::string, std::less<>> m_Noted;
  std::set<std::string> m_Unreadable;
};

void SaveRecord(std::string_view key, const auto& record) { StoreJson(key, ToJson(record)); }

/// Reads what can be read of a record. A member of the wrong type keeps its default, and costs the others nothing.
template <class Record>
Record SalvageRecord(const Json& stored, Repairs& repairs) {
  Record record{};
  for (const auto& member : stored.Members()) {
    try {
      Record extended = record;
      MergeJson(Json::Object{member}, extended);
      record = std::move(extended);
    } catch (const JsonError&) {
      repairs.NoteUnreadable(member.first);
    }
  }
  return record;
}

/// A number or a flag that is stored as null has been lost, as one of the wrong type has; `written` is the record as it
/// was read, written out again. Texts, lists and optional values may be null.
void NoteLostNumbers(const Json& stored, const Json& written, Repairs& repairs);

template <class Record>
Record ReadRecord(const Json& stored, Repairs& repairs) {
  Record record;
  try {
    record = FromJson<Record>(stored);
  } catch (const JsonError&) {
    record = SalvageRecord<Record>(stored, repairs);
  }
  const auto isNull = [](const auto& member) { return member.second.IsNull(); };
  if (std::ranges::any_of(stored.Members(), isNull)) NoteLostNumbers(stored, ToJson(record), repairs);
  return record;
}

/// The record under `key`; none if it is missing or beyond repair. `mend(record, repairs)` puts right what is out of
/// range, or throws `JsonError` to give the record up.
template <class Record>
std::optional<Record> LoadRecord(std::string_view key, const auto& mend) {
  try {
    const std::optional<Json> stored = ReadStoredObject(key);
    if (!stored) return std::nullopt;
    Repairs repairs;
    auto record = ReadRecord<Record>(*stored, repairs);
    mend(record, repairs);
    if (!repairs.Summary().empty()) {
      SetAsideRecord(key, repairs.Summary());
      SaveRecord(key, record);
    }
    return record;
  } catch (const JsonError& error) {
    SetAsideRecord(key, error.what());
    return std::nullopt;
  }
}

template <class Record>
std::optional<Record> LoadRecord(std::string_view key) {
  return LoadRecord<Record>(key, [](Record&, Repairs&) {});
}

}  // namespace driftshot
