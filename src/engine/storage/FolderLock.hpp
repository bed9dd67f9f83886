#pragma once

#include <filesystem>
#include <stdexcept>

namespace driftshot {

/// Keeps every other process off a folder while it lives. The system lets go of it when the process ends, however it
/// ends, so a game that was killed never locks the next one out.
class FolderLock {
 public:
  /// Another process holds the folder.
  struct Held : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  /// No lock file can be made; the message names why, as a clause that can follow "because".
  struct Unmade : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Throws `Held`, or `Unmade`. Anything in the place of the lock file that cannot serve as one is set aside.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int m_Descriptor = -1;
};

}  // namespace driftshot
