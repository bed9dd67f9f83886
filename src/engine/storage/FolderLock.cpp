#include "engine/storage/FolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/core.h>

#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

namespace fs = std::filesystem;

/// Empty: the lock is held on it, not in it.
constexpr const char* kLockFile = "save.lock";
/// Whatever was found in the place of the lock file is kept as `save.lock.unreadable-N`.
constexpr const char* kSetAsideMark = ".unreadable-";

/// The lock file, made if there is none; -1 if it cannot be opened or is no regular file, and then `fault` says why.
int OpenLockFile(const fs::path& file, std::string& fault) {
  // Reading is enough to lock, and works in a folder whose files have been made read-only. Without waiting, because a
  // pipe left in its place would otherwise hold the start up until somebody wrote to it.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (descriptor < 0) {
    // Refusing to follow a link is reported as a loop of links.
    fault = errno == ELOOP ? "it is a link" : std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
  close(descriptor);
  fault = "it is not a regular file";
  return -1;
}

/// The lock file holds nothing, so whatever cannot serve as one (a link, a folder, a pipe, a file that cannot be read)
/// is moved out of the way untouched and a fresh one made. The folder itself is held meanwhile, so that two starts
/// never each set aside the lock file that the other has just made.
int MakeLockFileAnew(const fs::path& folder, const fs::path& file, std::string& fault) {
  const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderDescriptor >= 0) flock(folderDescriptor, LOCK_EX);
  int descriptor = OpenLockFile(file, fault);
  if (descriptor < 0) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
      aside = fmt::format("{}{}{}", file.string(), kSetAsideMark, number);
    }
    std::error_code failure;
    fs::rename(file, aside, failure);
    if (!failure) {
      Log::Warning("The lock file cannot be used ({}); it is kept as {} and made anew", fault, aside.string());
    }
    descriptor = OpenLockFile(file, fault);
  }
  if (folderDescriptor >= 0) close(folderDescriptor);
  return descriptor;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
  const fs::path file = folder / kLockFile;
  std::string fault;
  m_Descriptor = OpenLockFile(file, fault);
  if (m_Descriptor < 0) m_Descriptor = MakeLockFileAnew(folder, file, fault);
  if (m_Descriptor < 0) throw Unmade(fmt::format("the lock file {} cannot be made ({})", file.string(), fault));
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
