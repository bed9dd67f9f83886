#include "engine/storage/FolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/core.h>

#include "engine/base/Log.hpp"

namespace driftshot {

/// Empty: the lock is held on it, not in it.
constexpr const char* kLockFile = "save.lock";

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kLockFile;
  // Reading is enough to lock, and works in a folder whose files have been made read-only. Without waiting, because a
  // pipe left in its place would otherwise hold the start up until somebody wrote to it.
  m_Descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (m_Descriptor < 0) throw std::runtime_error(fmt::format("{}: {}", file.string(), std::strerror(errno)));
  if (flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    close(m_Descriptor);
    throw Held(fmt::format("{} is held by another process", file.string()));
  }
  // Some file systems have no locks; one game at a time is then up to the player.
  Log::Warning("The save folder cannot be locked ({})", std::strerror(errno));
}

FolderLock::~FolderLock() { close(m_Descriptor); }

}  // namespace driftshot
