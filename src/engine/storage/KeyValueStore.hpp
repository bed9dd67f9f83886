#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Ref.hpp"

namespace driftshot {

class SaveFolder;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

/// The side key under which the last damaged value of `key` is kept, for its owner to look at.
std::string DamagedKey(std::string_view key);

/// The player's settings and progress, reached as `Service<KeyValueStore>()`. Reads and writes go to memory; the frame
/// loop then commits the whole frame's writes as one transaction, so nothing is ever half saved.
class KeyValueStore : public Tracked {
 public:
  KeyValueStore();
  ~KeyValueStore() override;

  /// Replaces the contents with those that are saved in `folder`, making it if need be. Until then the store is in
  /// memory only. A damaged file is set aside. A folder that cannot be written to, or that another copy of the game or
  /// another program holds, throws, with one sentence for the player that names the cause.
  void Open(const std::filesystem::path& folder);
  /// Commits and lets go of the files. Later writes stay in memory.
  void Close();

  /// The folder given to `Open`; empty while the store is in memory only.
  const std::filesystem::path& Folder() const { return m_Folder; }

  bool HasKey(std::string_view key) const;

  /// These answer `fallback` when the key is missing or holds another kind of value.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Whatever is under `key`, or null.
  const StoredValue* Find(std::string_view key) const;
  const StoredValues& Values() const { return m_Values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, StoredValue value);

  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every change since the last successful commit. After a failure, which is logged once, the changes are kept
  /// for the next call. Costs nothing when nothing has changed.
  bool Commit();
  /// Whether the last commit failed, as it does on a full disk.
  bool IsFailing() const { return m_IsFailing; }
  /// Whether it failed because another program holds the files, which no free space would mend.
  bool IsLocked() const { return m_IsLocked; }

  /// The keys whose row was sound in neither copy when the store was opened. They are absent from the store, so that
  /// whoever owns the record can tell a damaged record from one that was never written, and replace it. The damaged
  /// text of each is under its `DamagedKey`.
  const KeySet& DamagedKeys() const { return m_DamagedKeys; }

 private:
  bool Fail(const std::exception& error, bool isLocked);

  StoredValues m_Values;
  std::set<std::string> m_ChangedKeys;
  KeySet m_DamagedKeys;
  std::filesystem::path m_Folder;
  std::unique_ptr<SaveFolder> m_Saves;
  bool m_IsFailing = false;
  bool m_IsLocked = false;
};

}  // namespace driftshot
