#include "engine/storage/SaveFile.hpp"

#include <cstdint>

#include <fmt/core.h>
#include <sqlite3.h>

namespace driftshot {
namespace {

/// How long a start waits for another program, such as a backup, to let go of the file. Commits in play never wait.
constexpr int kStartPatienceMs = 5000;

/// The revision is a row like any other, so that it is checked like one.
constexpr const char* kRevisionKey = "#revision";

/// FNV-1a. SQLite checks the structure of its pages, but would hand out a changed digit without a word.
int Checksum(std::string_view key, const StoredValue& value) {
  const auto describe = [&](const auto& held) { return fmt::format("{}\n{}\n{}", key, value.index(), held); };
  std::uint32_t hash = 0x811c9dc5;
  for (const unsigned char byte : std::visit(describe, value)) hash = (hash ^ byte) * 0x01000193;
  return static_cast<int>(hash);
}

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

SaveFile::SaveFile(const std::filesystem::path& path, Access access) : m_Database(nullptr, sqlite3_close) {
  const auto status = std::filesystem::symlink_status(path);
  const bool isThere = std::filesystem::exists(status);
  // A link could lead anywhere, even to a device; only what lies in the folder itself is ever opened.
  if (isThere && !std::filesystem::is_regular_file(status)) throw Unreadable("it is not a regular file");
  const int flags = SQLITE_OPEN_NOFOLLOW |
                    (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // The folder's own path may hold links, which the check against links above all would refuse.
  const std::filesystem::path real = std::filesystem::canonical(path.parent_path()) / path.filename();
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(real.c_str(), &database, flags, nullptr);
  m_Database.reset(database);
  // A file that is there but cannot be opened is as good as damaged; one that cannot be made is the folder's fault.
  if (opened == SQLITE_CANTOPEN && isThere) throw Unreadable(sqlite3_errmsg(database));
  Check(opened);
  sqlite3_busy_timeout(database, kStartPatienceMs);

  // This is asked before anything is written, so that another program's database is set aside as it was. The tables
  // whose names begin with "sqlite_" are SQLite's own, such as the statistics that a tool's ANALYZE leaves in a save.
  const Statement tables = Prepare(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'store' AND substr(name, 1, 7) <> 'sqlite_'");
  if (Check(sqlite3_step(tables.get())) == SQLITE_ROW) throw Unreadable("it is another program's database");
  if (access == Access::ReadOnly) return;
  // A write-ahead log keeps commits atomic without making the frame wait for the disk.
  Execute(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value, checksum);");
}

void SaveFile::Read(Contents& contents) {
  bool isSound = true;
  const Statement rows = Prepare("SELECT key, value, checksum FROM store");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    const std::string key = ColumnText(rows.get(), 0);
    const StoredValue value = ColumnValue(rows.get(), 1);
    if (Checksum(key, value) != sqlite3_column_int(rows.get(), 2)) {
      isSound = false;
      if (key != kRevisionKey) contents.damaged.insert_or_assign(key, value);
    } else if (key == kRevisionKey) {
      contents.revision = sqlite3_column_int(rows.get(), 1);
    } else {
      contents.values.emplace(key, value);
    }
  }
  if (!isSound) throw Unreadable("a row does not match its checksum");

  // This finds rows that have gone missing, and damage that only a later write would run into.
  const Statement verdict = Prepare("PRAGMA integrity_check(1)");
  Check(sqlite3_step(verdict.get()));
  if (ColumnText(verdict.get(), 0) != "ok") throw Unreadable(ColumnText(verdict.get(), 0));
}

int SaveFile::Revision() {
  const std::string key = kRevisionKey;
  const Statement row = Prepare("SELECT value, checksum FROM store WHERE key = ?1");
  Check(Bind(row.get(), 1, key));
  if (Check(sqlite3_step(row.get())) != SQLITE_ROW) return 0;
  const StoredValue value = ColumnValue(row.get(), 0);
  const int* revision = std::get_if<int>(&value);
  return revision && Checksum(key, value) == sqlite3_column_int(row.get(), 1) ? *revision : 0;
}

void SaveFile::Write(const std::set<std::string>& keys, const StoredValues& values, int revision) {
  Execute("BEGIN IMMEDIATE");
  try {
    for (const std::string& key : keys) {
      if (const auto found = values.find(key); found != values.end()) {
        PutRow(key, found->second);
      } else {
        DeleteRow(key);
      }
    }
    PutRow(kRevisionKey, revision);
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveFile::PutRow(const std::string& key, const StoredValue& value) {
  const Statement put = Prepare("INSERT OR REPLACE INTO store (key, value, checksum) VALUES (?1, ?2, ?3)");
  Check(Bind(put.get(), 1, key));
  Check(std::visit([&](const auto& held) { return Bind(put.get(), 2, held); }, value));
  Check(Bind(put.get(), 3, Checksum(key, value)));
  Check(sqlite3_step(put.get()));
}

void SaveFile::DeleteRow(const std::string& key) {
  const Statement remove = Prepare("DELETE FROM store WHERE key = ?1");
  Check(Bind(remove.get(), 1, key));
  Check(sqlite3_step(remove.get()));
}

void SaveFile::StopWaiting() { sqlite3_busy_timeout(m_Database.get(), 0); }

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
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw Locked(sqlite3_errmsg(m_Database.get()));
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL: throw std::runtime_error(sqlite3_errmsg(m_Database.get()));
    case SQLITE_READONLY: throw ReadOnly(sqlite3_errmsg(m_Database.get()));
    // Our statements are fixed, so whatever is not the machine's fault is the file's.
    default: throw Unreadable(sqlite3_errmsg(m_Database.get()));
  }
}

}  // namespace driftshot
