#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "bake/Files.hpp"

namespace driftshot::bake {

inline constexpr int kRate = 44100;

/// A sound in the making: left and right, `kRate` times a second, at full scale from -1 to 1.
using Wave = std::vector<glm::vec2>;

size_t FramesIn(float seconds);
float SecondsOf(const Wave& wave);
float GainOf(float decibels);
float PeakOf(const Wave& wave);

void Amplify(Wave& wave, float gain);

/// Scales a wave to that peak. Throws `std::invalid_argument` if it is silent.
void SetPeak(Wave& wave, float peak);

/// Adds a layer to a mix, which grows to hold it.
void MixInto(Wave& mix, const Wave& layer, size_t start, float gain);

/// The wave played faster and higher, or slower and lower, like a tape.
Wave AtSpeed(const Wave& wave, float speed);

/// Eases the two ends to zero, so that neither clicks.
void FadeEnds(Wave& wave, float inSeconds, float outSeconds);

/// Bare 32-bit samples, the form in which waves pass to and from other programs.
Wave ReadRaw(const Path& file);
void WriteRaw(const Wave& wave, const Path& file);

void WriteOgg(const Wave& wave, const Path& file);

}  // namespace driftshot::bake
