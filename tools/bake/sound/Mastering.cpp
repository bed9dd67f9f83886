#include "bake/sound/Mastering.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace driftshot::bake {
namespace {

// In decibels from full scale. The ceiling leaves room for the overshoot that encoding adds.
constexpr float kEffectLoudness = -17.f;
constexpr float kMusicLoudness = -22.f;
constexpr float kCeiling = -2.5f;

/// A spiky sound stays below its loudness rather than have its peaks turned down by more decibels than this.
constexpr float kMostLimiting = 5.f;

/// The ear judges a short sound by about this many seconds of it.
constexpr float kMoment = 0.2f;

/// A source is stopped by the frame clock, which runs a little ahead of the speakers: this is all that it cuts off.
constexpr float kSilentTail = 0.05f;

/// Lets through what lies below a frequency, falling off gently.
class LowPass {
 public:
  explicit LowPass(float hertz) : m_Share(1.f - std::exp(-2.f * std::numbers::pi_v<float> * hertz / kRate)) {}
  glm::vec2 operator()(glm::vec2 frame) { return m_Level += (frame - m_Level) * m_Share; }

 private:
  float m_Share;
  glm::vec2 m_Level{0.f};
};

/// The level of the loudest stretch of that many frames, weighted like the ear: less for bass, more for treble.
float LoudnessOf(const Wave& wave, size_t window) {
  constexpr float kTrebleLift = 0.6f;
  LowPass bass(80.f);
  LowPass belowTreble(1700.f);
  std::vector<double> energy{0.};
  double loudest = 0.;
  for (glm::vec2 frame : wave) {
    frame -= bass(frame);
    frame += (frame - belowTreble(frame)) * kTrebleLift;
    energy.push_back(energy.back() + glm::dot(frame, frame) / 2.f);
    loudest = std::max(loudest, energy.back() - energy[energy.size() - std::min(energy.size(), window + 1)]);
  }
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

/// Turns the wave down smoothly round each peak that would pass the ceiling.
void Limit(Wave& wave) {
  constexpr float kAttackStep = 1.f / (0.004f * kRate);
  constexpr float kReleaseStep = 1.f / (0.06f * kRate);
  const float ceiling = GainOf(kCeiling);
  std::vector<float> gains;
  float gain = 1.f;
  for (const glm::vec2 frame : wave) {
    gain = std::min(gain + kReleaseStep, ceiling / std::max({ceiling, std::abs(frame.x), std::abs(frame.y)}));
    gains.push_back(gain);
  }
  for (size_t frame = wave.size(); frame-- > 0;) {
    gain = std::min(gain + kAttackStep, gains[frame]);
    wave[frame] *= gain;
  }
}

void SetLoudness(Wave& wave, float decibels, size_t window) {
  Amplify(wave, std::min(GainOf(decibels) / LoudnessOf(wave, window), GainOf(kCeiling + kMostLimiting) / PeakOf(wave)));
  Limit(wave);
}

void RemoveRumble(Wave& wave) {
  LowPass rumble(25.f);
  for (glm::vec2& frame : wave) frame -= rumble(frame);
}

/// Whether a frame of a wave that peaks at 1 can be heard.
bool IsAudible(glm::vec2 frame) {
  constexpr float kFaintest = 0.004f;
  return glm::length(frame) > kFaintest;
}

void TrimEnd(Wave& wave) {
  wave.erase(std::find_if(wave.rbegin(), wave.rend(), IsAudible).base(), wave.end());
  FadeEnds(wave, 0.f, SecondsOf(wave) / 20.f);
}

}  // namespace

Wave MasterEffect(Wave wave, float level) {
  RemoveRumble(wave);
  SetPeak(wave, 1.f);
  wave.erase(wave.begin(), std::ranges::find_if(wave, IsAudible));
  TrimEnd(wave);
  FadeEnds(wave, 0.001f, 0.f);
  SetLoudness(wave, kEffectLoudness + level, FramesIn(kMoment));
  wave.resize(wave.size() + FramesIn(kSilentTail), glm::vec2(0.f));
  return wave;
}

Wave MasterLoop(Wave wave, float seconds) {
  constexpr float kLongestRing = 3.f;
  RemoveRumble(wave);
  SetPeak(wave, 1.f);
  TrimEnd(wave);
  if (SecondsOf(wave) < seconds || SecondsOf(wave) > seconds + kLongestRing) {
    throw std::invalid_argument(
        fmt::format("it plays for {:.1f} s, but loops after {:.1f} s", SecondsOf(wave), seconds));
  }
  const Wave ring(wave.begin() + static_cast<ptrdiff_t>(FramesIn(seconds)), wave.end());
  wave.resize(FramesIn(seconds));
  MixInto(wave, ring, 0, 1.f);
  SetLoudness(wave, kMusicLoudness, wave.size());
  return wave;
}

}  // namespace driftshot::bake
