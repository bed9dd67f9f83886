#pragma once

#include <vector>

#include "engine/storage/FolderLock.hpp"
#include "engine/storage/SaveFile.hpp"

namespace driftshot {

/// The two copies of the key-value store on disk, held for this process alone. Every commit goes to both, so damage to
/// one of them loses nothing. A folder that cannot be written to throws a `std::runtime_error`, one that another
/// process holds a `FolderLock::Held`, and one that another program keeps locked too long a `SaveFile::Locked`.
class SaveFolder {
 public:
  /// Fills `values` from the newer copy if it is sound, or failing that, key by key, from the newest sound row of each.
  /// A key that no copy has sound goes to `damagedKeys`, and its text under `DamagedKey`. Both copies are then brought
  /// up to date; a damaged file is kept under another name, and read again if that was cut short.
  SaveFolder(const std::filesystem::path& folder, StoredValues& values, KeySet& damagedKeys);

  /// As `SaveFile::Write`. After a failure, the same keys must be written again.
  void Write(const std::set<std::string>& keys, const StoredValues& values);

 private:
  std::filesystem::path m_Folder;
  FolderLock m_Lock;
  std::vector<SaveFile> m_Files;
  int m_Revision = 0;
};

}  // namespace driftshot
