#pragma once

#include "engine/base/Math.hpp"

namespace driftshot {

/// The big splash, and the sound, of something heavy that falls into the sea there.
void Plunge(Vec2 position);

}  // namespace driftshot
