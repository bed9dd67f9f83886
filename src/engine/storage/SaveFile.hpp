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
  /// Another program holds the file, for longer than there was time to wait.
  struct Locked : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  struct Contents {
    StoredValues values;
    /// The rows that do not match their checksum, as they were found.
    StoredValues damaged;
    /// Higher in the newer of two copies; 0 in a file that was never written to.
    int revision = 0;
  };

  enum class Access { ReadWrite, ReadOnly };

  /// Opens a regular file, making it if there is none. Anything else in its place, or a database that is not a save,
  /// is `Unreadable` and left as it was. Until `StopWaiting`, a lock that another program holds is waited for.
  explicit SaveFile(const std::filesystem::path& path, Access access = Access::ReadWrite);

  /// If the file is damaged, `contents` is left with the rows that could be reached before this throws.
  void Read(Contents& contents);

  /// The revision alone, which costs far less to find than the contents: 0 if its row is missing or damaged.
  int Revision();

  /// In one transaction, gives each of `keys` the value that it has in `values`, or deletes it if it has none.
  void Write(const std::set<std::string>& keys, const StoredValues& values, int revision);

  /// From now on a lock that another program holds fails at once, so that a frame never waits for it.
  void StopWaiting();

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
