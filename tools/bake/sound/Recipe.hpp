#pragma once

#include <string>
#include <vector>

#include "bake/sound/Studio.hpp"

namespace driftshot::bake {

/// One section of a recipe file, which docs/assets.md describes.
struct Recipe {
  struct Line {
    int number = 0;
    std::vector<std::string> words;
  };

  std::string name;
  std::vector<Line> lines;  ///< Those above the file's first section, then its own.
  float speed = 1.f;        ///< Of this variant.

  /// Changes whenever the sound would.
  std::string Fingerprint() const;
};

/// The recipes of a file, one for each variant.
std::vector<Recipe> ReadRecipes(const Path& file);

/// Makes the finished sound. Throws `std::invalid_argument`, with the line, for a fault in the recipe.
Wave Cook(const Recipe& recipe, const Studio& studio);

}  // namespace driftshot::bake
