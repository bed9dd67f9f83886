#pragma once

#include "core/sound/SoundManager.hpp"
#include "engine/scene/Builder.hpp"

namespace driftshot {

/// The `SoundManager`, with its clips and its music source.
Builder Sounds();

}  // namespace driftshot
