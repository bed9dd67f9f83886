/*
 * Names cache entries by digest and makes each one once, even when several processes ask for it
 * together.
 */
#include "bake/Cache.hpp"

#include <memory>

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

namespace driftshot::bake {
namespace {

/// Holds off everyone else who asks for the same file. The system lets go of it if the process dies.
class FileLock {
 public:
  explicit FileLock(const Path& file) : m_Descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (m_Descriptor < 0 || flock(m_Descriptor, LOCK_EX) != 0) throw SourceError(file, "cannot be locked");
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Closing the descriptor releases the lock; with copying barred, that happens once.
  ~FileLock() { close(m_Descriptor); }

 private:
  int m_Descriptor;
};

}  // namespace

std::string Digest(std::string_view contents) {
  constexpr size_t kDigits = 16;
  const auto* bytes = reinterpret_cast<const guchar*>(contents.data());
  const std::unique_ptr<char, decltype(&g_free)> digits(
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, bytes, contents.size()), g_free);
  // Keeps 16 of the 40 hex digits, which is 64 bits.
  return {digits.get(), kDigits};
}

Cache::Cache(Path folder) : m_Folder(std::move(folder)) { create_directories(m_Folder); }

Path Cache::Entry(const std::string& key, const std::function<void(const Path&)>& make) const {
  const Path entry = m_Folder / key;
  if (exists(entry)) return entry;

  const FileLock lock(m_Folder / (key + ".lock"));
  // Another process may have made the entry while this one waited for the lock.
  if (exists(entry)) return entry;
  const Path draft = m_Folder / (key + ".draft");
  // Clears what a run that died half-way left behind.
  remove_all(draft);
  create_directory(draft);
  make(draft);
  // The entry gets its final name only once it is complete, so the unlocked check above never
  // finds a half-made one.
  rename(draft, entry);
  return entry;
}

}  // namespace driftshot::bake
