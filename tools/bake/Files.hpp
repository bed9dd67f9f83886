#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driftshot::bake {

using Path = std::filesystem::path;

/// What is wrong with a source, led by its file's name.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Path& file, const std::string& fault) : std::runtime_error(file.string() + ": " + fault) {}
};

std::string ReadFile(const Path& file);

/// Replaces a file in one step, so that a running game never reads half of it. An identical file is left alone.
void WriteFile(const Path& file, std::string_view contents);

/// The files with this extension anywhere below a folder, sorted by name. A missing folder has none.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension);

/// A file's path below a folder, without its extension.
std::string ResourcePath(const Path& file, const Path& folder);

/// The words of a line, split at blanks and commas.
std::vector<std::string> Words(std::string_view line);

/// The number that a word spells. Throws `std::invalid_argument` if it spells none.
float ParseNumber(std::string_view word);

}  // namespace driftshot::bake
