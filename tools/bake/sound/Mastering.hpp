#pragma once

#include "bake/sound/Wave.hpp"

namespace driftshot::bake {

/// Trims the silence off an effect, and brings its loudest moment to `level` decibels from that of all effects.
Wave MasterEffect(Wave wave, float level);

/// Cuts a tune to its loop, lays what rings on past the end over the start, and brings it to the loudness of all music.
Wave MasterLoop(Wave wave, float seconds);

}  // namespace driftshot::bake
