#pragma once

#include <stdexcept>

#include "engine/storage/KeyValueStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace driftshot {

/// One SQLite copy of the key-value store, with a checksum on every row. Every failure throws a `std::runtime_error`.
class SaveFile {
 public:
  /// The file is damaged, or is not a save file at all.
  struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  /// The file reads well, but the system will not let it be written to.
  struct ReadOnly : Unreadable {
    using Unreadable::Unreadable;
  };

  struct Contents {
    StoredValues values;
    /// Higher in the newer of two copies; 0 in a file that was never written to.
    int revision = 0;
  };

  explicit SaveFile(const std::filesystem::path& path);

  /// If the file is damaged, `contents` is left with the sound rows that could be reached before this throws.
  void Read(Contents& contents);

  /// In one transaction, gives each of `keys` the value that it has in `values`, or deletes it if it has none.
  void Write(const std::set<std::string>& keys, const StoredValues& values, int revision);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  void PutRow(const std::string& key, const StoredValue& value);
  void DeleteRow(const std::string& key);
  int Check(int result);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

}  // namespace driftshot
