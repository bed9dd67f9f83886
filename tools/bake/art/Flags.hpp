#pragma once

#include <vector>

#include "bake/art/SpriteSource.hpp"

namespace driftshot::bake {

/// The system's flags for the country codes in a list, framed in the game's style. A missing list has none.
std::vector<SpriteSource> ReadFlags(const Path& list);

}  // namespace driftshot::bake
