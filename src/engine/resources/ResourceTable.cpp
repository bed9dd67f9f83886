/*
 * Folds ASCII letters to lower case for hashing and comparing, so that a path is found in whatever
 * case it is written, and tests by the same comparison whether it lies in a folder.
 */
#include "engine/resources/ResourceTable.hpp"

#include <algorithm>

namespace driftshot {
namespace {

/// Unlike `std::tolower`, this does not depend on the player's locale.
constexpr char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

size_t PathIgnoringCase::operator()(std::string_view path) const {
  constexpr size_t kPrime = 131;
  size_t hash = 0;
  for (const char letter : path) hash = hash * kPrime + static_cast<unsigned char>(Lower(letter));
  return hash;
}

bool PathIgnoringCase::operator()(std::string_view one, std::string_view other) const {
  return std::ranges::equal(one, other, {}, Lower, Lower);
}

bool IsWithinFolder(std::string_view path, std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  if (folder.empty()) return true;
  // After the folder's name the path must end or go on with a slash: "fonts/Black" lies in
  // "Fonts", "FontsOld/Black" does not.
  return PathIgnoringCase()(path.substr(0, folder.size()), folder) &&
         (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace driftshot
