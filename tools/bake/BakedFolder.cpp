/*
 * Writes the baked files, remembers each path, and at the end uses that record to sweep out stale
 * ones. Finish therefore has to come after the last write.
 */
#include "bake/BakedFolder.hpp"

#include <algorithm>
#include <cctype>

namespace driftshot::bake {

void BakedFolder::Write(const std::string& name, std::string_view contents) {
  WriteFile(m_Folder / name, contents);
  m_Files.insert(m_Folder / name);
}

void BakedFolder::Adopt(const std::string& name, const Path& cached) {
  if (!exists(m_Folder / name)) WriteFile(m_Folder / name, ReadFile(cached));
  // Recorded even when nothing was copied, or Finish would delete the file as stale.
  m_Files.insert(m_Folder / name);
}

void BakedFolder::Claim(const Path& source, std::string_view kind, const std::string& path) {
  // Tabs part the fields of the index and line breaks its lines.
  if (path.find_first_of("\t\n") != path.npos) throw SourceError(source, "a name holds a tab or a line break");
  std::string claim = fmt::format("{} {}", kind, path);
  // The kind is part of the claim, so "image Ship" clashes with "image ship" but not with "sound
  // ship".
  std::ranges::transform(claim, claim.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (!m_Claimed.insert(claim).second) throw SourceError(source, fmt::format("\"{}\" is there twice", path));
}

void BakedFolder::Finish() {
  WriteFile(m_Folder / "index.tsv", m_Index);

  std::set<Path> folders;
  for (const Path& file : m_Files) folders.insert(file.parent_path());
  for (const Path& folder : folders) {
    // Leaves the top folder alone, so only subfolders are swept.
    if (equivalent(folder, m_Folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file() && !m_Files.contains(entry.path())) remove(entry.path());
    }
  }
}

}  // namespace driftshot::bake
