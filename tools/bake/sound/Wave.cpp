/*
 * Keeps a sound as a plain vector of stereo frames and offers the steps that build one: reading
 * raw samples, changing speed, level and ends, mixing layers and writing the result. The functions
 * share no state. Those that take a Wave& work in place, while AtSpeed and ReadRaw return a new
 * wave. Failures come out as exceptions.
 */
#include "bake/sound/Wave.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <sndfile.h>
#include <glm/common.hpp>

namespace driftshot::bake {

// Rounds to the nearest frame, so 0.5 s gives 22050, and counts a negative time as zero.
size_t FramesIn(float seconds) { return std::lround(std::max(0.f, seconds) * static_cast<double>(kRate)); }

float SecondsOf(const Wave& wave) { return static_cast<float>(wave.size()) / kRate; }

float GainOf(float decibels) { return std::pow(10.f, decibels / 20.f); }

float PeakOf(const Wave& wave) {
  float peak = 0.f;
  for (const glm::vec2 frame : wave) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
  return peak;
}

void Amplify(Wave& wave, float gain) {
  for (glm::vec2& frame : wave) frame *= gain;
}

void SetPeak(Wave& wave, float peak) {
  // Above the dither that the synthesiser leaves when it has nothing to play.
  constexpr float kSilence = 1e-4f;
  const float present = PeakOf(wave);
  // This also keeps the division below away from zero, and faint dither from being blown up to
  // full level.
  if (present < kSilence) throw std::invalid_argument("it is silent");
  Amplify(wave, peak / present);
}

void MixInto(Wave& mix, const Wave& layer, size_t start, float gain) {
  // Taking the larger size means that a layer ending early does not cut the mix short.
  mix.resize(std::max(mix.size(), start + layer.size()), glm::vec2(0.f));
  for (size_t frame = 0; frame < layer.size(); ++frame) mix[start + frame] += layer[frame] * gain;
}

Wave AtSpeed(const Wave& wave, float speed) {
  if (speed == 1.f) return wave;
  Wave played;
  // The last frame serves only as the right-hand neighbour of the blend. Four frames at speed 2
  // are read at 0 and 2, at speed 0.5 at 0, 0.5 and so on to 2.5. The speed must be above zero for
  // the place to advance.
  for (double place = 0.; place + 1. < static_cast<double>(wave.size()); place += speed) {
    const auto before = static_cast<size_t>(place);
    played.push_back(glm::mix(wave[before], wave[before + 1], static_cast<float>(glm::fract(place))));
  }
  return played;
}

void FadeEnds(Wave& wave, float inSeconds, float outSeconds) {
  const auto fade = [&](auto frame, float seconds) {
    const size_t length = std::min(FramesIn(seconds), wave.size());
    // With a length of 4 the factors are 0, 0.25, 0.5 and 0.75, so the outermost frame becomes
    // exactly zero. The reverse iterator lets the same loop serve the end.
    for (size_t step = 0; step < length; ++step) *frame++ *= static_cast<float>(step) / static_cast<float>(length);
  };
  fade(wave.begin(), inSeconds);
  fade(wave.rbegin(), outSeconds);
}

Wave ReadRaw(const Path& file) {
  const std::string bytes = ReadFile(file);
  // A frame takes 8 bytes, and the division drops an incomplete one: 20 bytes give two frames.
  Wave wave(bytes.size() / sizeof(glm::vec2));
  std::memcpy(wave.data(), bytes.data(), wave.size() * sizeof(glm::vec2));
  return wave;
}

void WriteRaw(const Wave& wave, const Path& file) {
  WriteFile(file, {reinterpret_cast<const char*>(wave.data()), wave.size() * sizeof(glm::vec2)});
}

void WriteOgg(const Wave& wave, const Path& file) {
  // The encoder keeps each block on the stack, so a whole tune cannot be handed over at once.
  constexpr size_t kBlock = 4096;
  double quality = 0.6;
  SF_INFO format{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> ogg(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
  if (!ogg) throw SourceError(file, "cannot be written");
  // The quality has to be set before the first samples are written.
  sf_command(ogg.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  for (size_t start = 0; start < wave.size(); start += kBlock) {
    const auto frames = static_cast<sf_count_t>(std::min(kBlock, wave.size() - start));
    if (sf_writef_float(ogg.get(), &wave[start].x, frames) != frames) throw SourceError(file, sf_strerror(ogg.get()));
  }
}

}  // namespace driftshot::bake
