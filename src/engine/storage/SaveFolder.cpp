#include "engine/storage/SaveFolder.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

namespace fs = std::filesystem;

constexpr std::array kCopyNames{"save.sqlite", "spare.sqlite"};
/// A file that was set aside is kept as `<name>.unreadable-N`.
constexpr std::string_view kSetAsideMark = ".unreadable-";
/// The journals that SQLite keeps beside a file, which belong to it wherever it goes.
constexpr std::array kJournals{"-wal", "-shm"};

/// One of the files, as it was found.
struct Copy {
  bool IsWhole() const { return file && contents.revision > 0; }

  fs::path path;
  /// None if it is damaged.
  std::optional<SaveFile> file;
  SaveFile::Contents contents;
};

/// Counts on from `revision`, and stays at the largest number that a row holds rather than wrap.
int After(int revision) { return revision == std::numeric_limits<int>::max() ? revision : revision + 1; }

bool IsThere(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return path.string() + std::string(suffix); }

Copy Examine(const fs::path& path, SaveFile::Access access = SaveFile::Access::ReadWrite) {
  Copy copy{path};
  try {
    copy.file.emplace(path, access).Read(copy.contents);
  } catch (const SaveFile::Unreadable&) {
    copy.file.reset();
  }
  return copy;
}

/// Where a repair writes the new file before it puts it in the place of `copy`.
fs::path Unfinished(const fs::path& copy) { return WithSuffix(copy, ".new"); }

/// The new file of a repair that was cut short, only read. It is there only until the repair ends, and once committed
/// it holds every row that the repair kept, those of the file that it may already have set aside too: so what was set
/// aside is never read again, and rows that a player deleted, or left behind by restoring an older folder, stay gone.
std::optional<Copy> ExamineUnfinished(const fs::path& copy) {
  if (!IsThere(Unfinished(copy))) return std::nullopt;
  // Opened to write, so that a commit still in its journal is brought into the file before it is read.
  Copy found = Examine(Unfinished(copy));
  found.file.reset();
  return found;
}

/// Removes a file with its journals. One that cannot go is read again by the next start, which is harmless: it is older
/// than the copies that this one brought up to date.
void Remove(const fs::path& path) {
  std::error_code ignored;
  for (const char* journal : kJournals) fs::remove(WithSuffix(path, journal), ignored);
  fs::remove(path, ignored);
}

/// Each key from the newest copy with a sound row for it, leaving out the copies older than the newest whole one: all
/// that they could add is what has since been deleted. A key that none has sound goes to `damagedKeys`, with its newest
/// damaged text under `DamagedKey`, where whoever owns it can read it.
StoredValues BestOf(std::vector<const Copy*> copies, KeySet& damagedKeys) {
  const auto revision = [](const Copy* copy) { return copy->contents.revision; };
  std::ranges::stable_sort(copies, std::greater{}, revision);
  // A whole copy holds every row of its revision, so a damaged row that it lacks in a copy no newer was either deleted
  // or had its key damaged: there is nothing of it to keep.
  std::optional<int> settled;
  if (const auto whole = std::ranges::find_if(copies, &Copy::IsWhole); whole != copies.end()) {
    settled = revision(*whole);
    std::erase_if(copies, [&](const Copy* copy) { return revision(copy) < *settled; });
  }

  StoredValues values;
  for (const Copy* copy : copies) values.insert(copy->contents.values.begin(), copy->contents.values.end());
  StoredValues damaged;
  for (const Copy* copy : copies) {
    if (settled && revision(copy) <= *settled) continue;
    for (const auto& row : copy->contents.damaged) {
      if (!values.contains(row.first)) damaged.insert(row);
    }
  }
  for (auto& [key, text] : damaged) {
    Log::Warning("The saved row \"{}\" is damaged in every copy; its text is kept as \"{}\"", key, DamagedKey(key));
    values.insert_or_assign(DamagedKey(key), std::move(text));
    damagedKeys.insert(key);
  }
  return values;
}

std::set<std::string> KeysThatDiffer(const StoredValues& one, const StoredValues& other) {
  std::vector<std::pair<std::string, StoredValue>> rows;
  std::ranges::set_symmetric_difference(one, other, std::back_inserter(rows));
  std::set<std::string> keys;
  for (const auto& [key, value] : rows) keys.insert(key);
  return keys;
}

/// Moves a file with its journals; journals at `to` that `from` lacks would be taken for its own, and go. The file goes
/// last, so that it is never seen beside journals that are not its own.
void Move(const fs::path& from, const fs::path& to) {
  for (const char* journal : kJournals) {
    if (IsThere(WithSuffix(from, journal))) {
      fs::rename(WithSuffix(from, journal), WithSuffix(to, journal));
    } else {
      fs::remove(WithSuffix(to, journal));
    }
  }
  fs::rename(from, to);
}

/// Moves whatever is at `path`, be it a file, a folder or a link, to a name that is still free. `fault` says what is
/// wrong with it.
void SetAside(const fs::path& path, std::string_view fault) {
  fs::path aside;
  for (int number = 1; aside.empty() || IsThere(aside); ++number) {
    aside = WithSuffix(path, fmt::format("{}{}", kSetAsideMark, number));
  }
  Move(path, aside);
  Log::Warning("A save file {}; it is kept as {} and written anew", fault, aside.string());
}

/// Writes a new file, and only once it is committed sets the old one aside and puts the new one in its place: until
/// then, the old one may hold the only sound copy of a row.
SaveFile Replace(const fs::path& path, const StoredValues& values, int revision, std::string_view fault) {
  const fs::path fresh = Unfinished(path);
  // Left by a start that was cut short. Whatever it held has been read.
  Remove(fresh);
  // Closing it folds its journal into the file, which can then be moved alone.
  SaveFile(fresh).Write(KeysThatDiffer({}, values), values, revision);
  if (IsThere(path)) SetAside(path, fault);
  Move(fresh, path);
  return SaveFile(path);
}

/// This writes even when nothing differs, which finds a read-only disk now, while the player can still be told.
SaveFile BringUpToDate(Copy& copy, const StoredValues& values, int revision) {
  std::string_view fault = "is damaged";
  try {
    if (copy.file) copy.file->Write(KeysThatDiffer(copy.contents.values, values), values, revision);
  } catch (const SaveFile::ReadOnly&) {
    // What it holds has been read, so nothing is lost by writing a copy that can be kept up to date.
    fault = "cannot be written to";
    copy.file.reset();
  } catch (const SaveFile::Unreadable&) {
    copy.file.reset();
  }
  return copy.file ? std::move(*copy.file) : Replace(copy.path, values, revision, fault);
}

/// Links on the way to the folder are the player's own business; only links inside it are refused.
fs::path MakeFolder(const fs::path& folder) {
  fs::create_directories(folder);
  return fs::canonical(folder);
}

}  // namespace

SaveFolder::SaveFolder(const fs::path& folder, StoredValues& values, KeySet& damagedKeys)
    : m_Folder(MakeFolder(folder)), m_Lock(m_Folder) {
  std::array live{Examine(m_Folder / kCopyNames[0]), Examine(m_Folder / kCopyNames[1])};
  std::vector<const Copy*> copies{&live[0], &live[1]};
  std::array unfinished{ExamineUnfinished(live[0].path), ExamineUnfinished(live[1].path)};
  for (const auto& copy : unfinished) {
    if (copy) copies.push_back(&*copy);
  }

  values = BestOf(copies, damagedKeys);
  m_Revision =
      After(std::ranges::max(copies, {}, [](const Copy* copy) { return copy->contents.revision; })->contents.revision);
  for (Copy& copy : live) m_Files.push_back(BringUpToDate(copy, values, m_Revision));
  // Only now that both copies hold all that it held.
  for (const Copy& copy : live) Remove(Unfinished(copy.path));
  for (SaveFile& file : m_Files) file.StopWaiting();
}

void SaveFolder::Write(const std::set<std::string>& keys, const StoredValues& values) {
  // A commit that fails leaves the revision as it was, however often it is tried again.
  const int revision = After(m_Revision);
  for (SaveFile& file : m_Files) file.Write(keys, values, revision);
  m_Revision = revision;
}

}  // namespace driftshot
