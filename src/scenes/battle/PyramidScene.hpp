#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// All of the pyramid mode's scene: sea, camera, both crews and their manager. No screen of the game leads to it.
Builder PyramidScene();

}  // namespace driftshot
