#include "engine/storage/SaveFolder.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

/// One of the files, as it was found.
struct Copy {
  bool IsUsable() const { return file && contents.revision > 0; }

  std::filesystem::path path;
  /// None if it is damaged.
  std::optional<SaveFile> file;
  SaveFile::Contents contents;
};

using Copies = std::array<Copy, 2>;

Copy Examine(const std::filesystem::path& path) {
  Copy copy{path};
  try {
    copy.file.emplace(path).Read(copy.contents);
  } catch (const SaveFile::Unreadable&) {
    copy.file.reset();
  }
  return copy;
}

StoredValues BestOf(const Copies& copies) {
  const auto rank = [](const Copy& copy) { return std::pair(copy.IsUsable(), copy.contents.revision); };
  const Copy& best = *std::ranges::max_element(copies, {}, rank);
  StoredValues values = best.contents.values;
  if (best.IsUsable()) return values;

  for (const Copy& copy : copies) values.insert(copy.contents.values.begin(), copy.contents.values.end());
  return values;
}

std::set<std::string> KeysThatDiffer(const StoredValues& one, const StoredValues& other) {
  std::vector<std::pair<std::string, StoredValue>> rows;
  std::ranges::set_symmetric_difference(one, other, std::back_inserter(rows));
  std::set<std::string> keys;
  for (const auto& [key, value] : rows) keys.insert(key);
  return keys;
}

/// Moves a file, with its journal, to a name that is still free. `fault` says what is wrong with it.
void SetAside(const std::filesystem::path& file, std::string_view fault) {
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", file.string(), number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string part = file.string() + suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
  }
  Log::Warning("A save file {}; it is kept as {} and written anew", fault, aside);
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
  if (!copy.file) {
    SetAside(copy.path, fault);
    copy.file.emplace(copy.path).Write(KeysThatDiffer({}, values), values, revision);
  }
  return std::move(*copy.file);
}

}  // namespace

SaveFolder::SaveFolder(const std::filesystem::path& folder, StoredValues& values) {
  std::filesystem::create_directories(folder);
  Copies copies{Examine(folder / "save.sqlite"), Examine(folder / "spare.sqlite")};
  values = BestOf(copies);
  m_Revision = std::max(copies[0].contents.revision, copies[1].contents.revision) + 1;
  for (Copy& copy : copies) m_Files.push_back(BringUpToDate(copy, values, m_Revision));
}

void SaveFolder::Write(const std::set<std::string>& keys, const StoredValues& values) {
  ++m_Revision;
  for (SaveFile& file : m_Files) file.Write(keys, values, m_Revision);
}

}  // namespace driftshot
