/*
 * Reads, writes and lists whole files, and splits text into words and numbers. A file that cannot
 * be opened raises `SourceError`, while `ParseNumber`, which knows no file, raises
 * `std::invalid_argument`.
 */
#include "bake/Files.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace driftshot::bake {

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw SourceError(file, "cannot be read");
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

void WriteFile(const Path& file, std::string_view contents) {
  if (exists(file) && file_size(file) == contents.size() && ReadFile(file) == contents) return;
  create_directories(absolute(file).parent_path());
  // The draft lies beside its target, so that the rename stays within one file system. The process
  // id keeps two processes from writing to the same draft.
  const Path draft = fmt::format("{}.{}.draft", file.string(), getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream << contents;
  // Closing flushes the last bytes, so a full disk is noticed by the check below, before the old
  // file is replaced.
  stream.close();
  if (!stream) throw SourceError(file, "cannot be written");
  rename(draft, file);
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

std::string ResourcePath(const Path& file, const Path& folder) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

std::vector<std::string> Words(std::string_view line) {
  constexpr std::string_view kSeparators = " ,\t\r\n";
  std::vector<std::string> words;
  for (size_t start = line.find_first_not_of(kSeparators); start != line.npos;) {
    const size_t end = line.find_first_of(kSeparators, start);
    // For the last word `end` is `npos`: `substr` then stops at the end of the line, and the next
    // search finds nothing, which ends the loop.
    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSeparators, end);
  }
  return words;
}

float ParseNumber(std::string_view word) {
  float number = 0.f;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // `from_chars` stops at the first character that does not fit, so "1.5x" is refused by its
  // `end`. It does accept "inf", which `isfinite` refuses.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

}  // namespace driftshot::bake
