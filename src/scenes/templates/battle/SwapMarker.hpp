#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// Offers a free cell for the player to tap.
Builder SwapMarker();

}  // namespace driftshot
