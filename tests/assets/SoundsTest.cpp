/*
 * Decodes the baked sounds and measures them in decibels below full scale. `Peak` finds the
 * loudest single sample and `Level` the average energy, while `Levels` follows that energy through
 * a sound. One test holds the effects to limits on loudness, start and end, the other holds the
 * music to limits on length, loudness and looping.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <gtest/gtest.h>

#include "engine/audio/SoundFile.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot {
namespace {

// Channels are interleaved, so a second holds the rate times the channels, and dividing a sample
// count by this gives seconds.
constexpr size_t kSamplesPerSecond = SoundFile::kRate * SoundFile::kChannels;
constexpr float kFullScale = 32768.f;

using Samples = std::span<const std::int16_t>;

// The tiny addend keeps silence finite: an amplitude of 0 gives -180 instead of minus infinity.
float Decibels(double amplitude) { return static_cast<float>(20. * std::log10(amplitude / kFullScale + 1e-9)); }

float Peak(Samples samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Negating promotes to `int`, so the lowest sample, -32768, becomes 32768 without overflow.
  return Decibels(std::max<int>(-lowest, highest));
}

// The root of the mean square. The samples must not be empty, as their count is the divisor.
float Level(Samples samples) {
  double energy = 0.;
  for (const double sample : samples) energy += sample * sample;
  return Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The levels of a sound's stretches of that many samples, each overlapping the last by half.
std::vector<float> Levels(Samples samples, size_t stretch) {
  // The first stretch is cut to the sound's length, so a sound shorter than a stretch still has
  // one level. With a stretch of 100, 250 samples give stretches from 0, 50, 100 and 150.
  std::vector<float> levels{Level(samples.first(std::min(stretch, samples.size())))};
  for (size_t start = stretch / 2; start + stretch <= samples.size(); start += stretch / 2) {
    levels.push_back(Level(samples.subspan(start, stretch)));
  }
  return levels;
}

TEST(Sounds, EveryEffectIsPromptAudibleUnclippedAndEndsInSilence) {
  const Resources resources;
  ASSERT_FALSE(resources.SoundsIn("Sound").empty());
  for (const SoundRecord* sound : resources.SoundsIn("Sound")) {
    SCOPED_TRACE(sound->path);
    const std::vector<std::int16_t> decoded = SoundFile(sound->file).ReadAll();
    const Samples samples = decoded;
    ASSERT_NEAR(static_cast<float>(samples.size()) / kSamplesPerSecond, sound->seconds, 0.001f);

    // The loudest fifth of a second stands for the whole, so a long quiet tail does not count
    // against an effect.
    const float loudest = std::ranges::max(Levels(samples, kSamplesPerSecond / 5));
    EXPECT_GT(loudest, -31.f);
    EXPECT_LT(loudest, -11.f);
    EXPECT_LT(Peak(samples), -0.5f);
    // The first sample of each channel alone: a sound that starts far from zero clicks.
    EXPECT_LT(Peak(samples.first(SoundFile::kChannels)), -28.f) << "it starts with a click";
    // Something must be heard within the first twentieth of a second.
    EXPECT_GT(Peak(samples.first(kSamplesPerSecond / 20)), -70.f) << "it starts late";
    EXPECT_LT(Peak(samples.last(kSamplesPerSecond / 50)), -60.f);
  }
}

TEST(Sounds, TheTunesAreLongEquallyLoudAndLoopWithoutASeam) {
  const Resources resources;
  ASSERT_GE(resources.SoundsIn("Music").size(), 3u);
  for (const SoundRecord* tune : resources.SoundsIn("Music")) {
    SCOPED_TRACE(tune->path);
    const std::vector<std::int16_t> decoded = SoundFile(tune->file).ReadAll();
    const Samples samples = decoded;
    ASSERT_GE(samples.size(), 45 * kSamplesPerSecond);

    EXPECT_TRUE(tune->streamed);
    EXPECT_NEAR(Level(samples), -22.f, 1.5f);
    EXPECT_LT(Peak(samples), -0.5f);
    // The quietest second, not the average, is what reveals a gap.
    EXPECT_GT(std::ranges::min(Levels(samples, kSamplesPerSecond)), -36.f) << "it has a gap";
    for (size_t channel = 0; channel < SoundFile::kChannels; ++channel) {
      // When the tune loops, its last sample is followed by its first, so the two are compared
      // channel by channel. The limit of -36 allows a jump of about 519 out of 32768.
      const int jump = samples[channel] - samples.last(SoundFile::kChannels)[channel];
      EXPECT_LT(Decibels(std::abs(jump)), -36.f) << "it clicks as it loops";
    }
  }
}

}  // namespace
}  // namespace driftshot
