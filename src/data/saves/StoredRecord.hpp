#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  /// No count in an honest save comes near this, and sums of such counts cannot overflow.
  static constexpr int kLargestCount = 1'000'000'000;

  void Note(std::string_view what) { m_Summary += (m_Summary.empty() ? "bad " : ", bad ") + std::string(what); }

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
      repairs.Note(member.first);
    }
  }
  return record;
}

template <class Record>
Record ReadRecord(const Json& stored, Repairs& repairs) {
  try {
    return FromJson<Record>(stored);
  } catch (const JsonError&) {
    return SalvageRecord<Record>(stored, repairs);
  }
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
