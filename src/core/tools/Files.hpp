#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace driftshot {

/// Throws `std::runtime_error` if it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

/// Makes the folder if need be. An older file is replaced in one step, or else left whole and an exception thrown.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace driftshot
