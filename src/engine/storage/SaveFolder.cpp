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

/// Whether an earlier start set this aside while it was no older than the copies in use: then the repair that set it
/// aside was cut short, and it may hold the only sound row of a key. Any repair that ended made newer copies.
bool WasSetAsideByARepairCutShort(const fs::path& path, int newestRevision) {
  try {
    return SaveFile(path, SaveFile::Access::ReadOnly).Revision() >= std::max(newestRevision, 1);
  } catch (const SaveFile::Unreadable&) {
    return false;
  }
}

/// What earlier starts set aside of this copy and is still worth reading, only read: it stays as it was set aside.
std::vector<Copy> ExamineSetAside(const fs::path& copy, int newestRevision) {
  const std::string prefix = copy.filename().string() + std::string(kSetAsideMark);
  std::vector<Copy> found;
  for (const auto& entry : fs::directory_iterator(copy.parent_path())) {
    const std::string name = entry.path().filename();
    const bool isSetAside =
        name.starts_with(prefix) && name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    if (!isSetAside || !WasSetAsideByARepairCutShort(entry.path(), newestRevision)) continue;
    found.push_back(Examine(entry.path(), SaveFile::Access::ReadOnly));
    found.back().file.reset();
  }
  return found;
}

/// Each key from the newest copy with a sound row for it, leaving out the copies older than the newest whole one: all
/// that they could add is what has since been deleted. A key that none has sound goes to `damagedKeys`, with its newest
/// damaged text under `DamagedKey`, where whoever owns it can read it.
StoredValues BestOf(std::vector<const Copy*> copies, KeySet& damagedKeys) {
  const auto revision = [](const Copy* copy) { return copy->contents.revision; };
  std::ranges::stable_sort(copies, std::greater{}, revision);
  if (const auto whole = std::ranges::find_if(copies, &Copy::IsWhole); whole != copies.end()) {
    std::erase_if(copies, [&, oldest = revision(*whole)](const Copy* copy) { return revision(copy) < oldest; });
  }

  StoredValues values;
  for (const Copy* copy : copies) values.insert(copy->contents.values.begin(), copy->contents.values.end());
  StoredValues damaged;
  for (const Copy* copy : copies) {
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
  const fs::path fresh = WithSuffix(path, ".new");
  // Left by a start that was cut short. Whatever it held is still in the copies that it was made from.
  for (const char* journal : kJournals) fs::remove(WithSuffix(fresh, journal));
  fs::remove(fresh);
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
  const int newest = std::max(live[0].contents.revision, live[1].contents.revision);
  std::vector<const Copy*> copies{&live[0], &live[1]};
  std::vector<Copy> setAside;
  for (const Copy& copy : live) std::ranges::move(ExamineSetAside(copy.path, newest), std::back_inserter(setAside));
  for (const Copy& copy : setAside) copies.push_back(&copy);

  values = BestOf(copies, damagedKeys);
  m_Revision =
      After(std::ranges::max(copies, {}, [](const Copy* copy) { return copy->contents.revision; })->contents.revision);
  for (Copy& copy : live) m_Files.push_back(BringUpToDate(copy, values, m_Revision));
  for (SaveFile& file : m_Files) file.StopWaiting();
}

void SaveFolder::Write(const std::set<std::string>& keys, const StoredValues& values) {
  // A commit that fails leaves the revision as it was, however often it is tried again.
  const int revision = After(m_Revision);
  for (SaveFile& file : m_Files) file.Write(keys, values, revision);
  m_Revision = revision;
}

}  // namespace driftshot
