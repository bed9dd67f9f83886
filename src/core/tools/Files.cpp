/*
 * Moves whole files in and out of memory and turns a failed stream into an exception.
 */
#include "core/tools/Files.hpp"

#include <fstream>
#include <stdexcept>

namespace driftshot {

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::string bytes(std::filesystem::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("Cannot read " + file.string());
  }
  return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path draft = file.string() + ".part";
  // The flush brings write errors to light here, and the temporary stream is closed before the
  // rename, so a draft that failed does not replace the older file.
  if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("Cannot write " + file.string());
  }
  std::filesystem::rename(draft, file);
}

}  // namespace driftshot
