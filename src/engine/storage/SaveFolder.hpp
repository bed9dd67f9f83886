#pragma once

#include <vector>

#include "engine/storage/SaveFile.hpp"

namespace driftshot {

/// The two copies of the key-value store on disk. Every commit goes to both, so damage to one of them loses nothing.
/// A folder that cannot be written to throws a `std::runtime_error`.
class SaveFolder {
 public:
  /// Fills `values` from the newer sound copy, or failing that from the sound rows of both, and brings both up to date.
  /// A damaged file is kept under another name.
  SaveFolder(const std::filesystem::path& folder, StoredValues& values);

  /// As `SaveFile::Write`. After a failure, the same keys must be written again.
  void Write(const std::set<std::string>& keys, const StoredValues& values);

 private:
  std::vector<SaveFile> m_Files;
  int m_Revision = 0;
};

}  // namespace driftshot
