#pragma once

#include <stdexcept>

#include "engine/storage/KeyValueStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace driftshot {

/// The SQLite file behind the key-value store. Every failure throws a `std::runtime_error`.
class SaveFile {
 public:
  /// The file is damaged, or is not a save file at all.
  struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit SaveFile(const std::filesystem::path& path);

  StoredValues ReadAll();

  /// In one transaction, gives each of `keys` the value that it has in `values`, or deletes it if it has none.
  void Write(const std::set<std::string>& keys, const StoredValues& values);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  void WriteRows(const std::set<std::string>& keys, const StoredValues& values);
  int Check(int result);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

}  // namespace driftshot
