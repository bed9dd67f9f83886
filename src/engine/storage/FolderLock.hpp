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

  /// Throws `Held`, or a `std::runtime_error` if the folder cannot be written to.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int m_Descriptor = -1;
};

}  // namespace driftshot
