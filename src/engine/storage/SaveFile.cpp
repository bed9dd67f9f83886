#include "engine/storage/SaveFile.hpp"

#include <sqlite3.h>

namespace driftshot {
namespace {

/// How long opening waits for another copy of the game to finish a commit. Commits themselves never wait.
constexpr int kOpenPatienceMs = 2000;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return ColumnText(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& path) : m_Database(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  m_Database.reset(database);
  Check(opened);
  sqlite3_busy_timeout(database, kOpenPatienceMs);
  // A write-ahead log keeps commits atomic without making the frame wait for the disk. Setting the version is a real
  // write, which finds a read-only file now, while the player can still be told.
  Execute(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value);"
      "PRAGMA user_version = 1;");
  sqlite3_busy_timeout(database, 0);
}

StoredValues SaveFile::ReadAll() {
  StoredValues values;
  const Statement rows = Prepare("SELECT key, value FROM store");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
  }
  return values;
}

void SaveFile::Write(const std::set<std::string>& keys, const StoredValues& values) {
  Execute("BEGIN IMMEDIATE");
  try {
    WriteRows(keys, values);
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveFile::WriteRows(const std::set<std::string>& keys, const StoredValues& values) {
  const Statement put = Prepare("INSERT OR REPLACE INTO store (key, value) VALUES (?1, ?2)");
  const Statement remove = Prepare("DELETE FROM store WHERE key = ?1");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? remove.get() : put.get();
    Check(Bind(statement, 1, key));
    if (found != values.end()) {
      Check(std::visit([&](const auto& value) { return Bind(statement, 2, value); }, found->second));
    }
    Check(sqlite3_step(statement));
    sqlite3_reset(statement);
  }
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void SaveFile::Execute(const char* sql) { Check(sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr)); }

int SaveFile::Check(int result) {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return result;
    // Our statements are fixed, so a plain error means that the file's tables are not ours.
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw Unreadable(sqlite3_errmsg(m_Database.get()));
    default: throw std::runtime_error(sqlite3_errmsg(m_Database.get()));
  }
}

}  // namespace driftshot
