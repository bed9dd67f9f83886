/*
 * Computes sounds frame by frame: Whoosh filters noise, Utter sends a buzz and breath through four
 * resonators, and Strike lets a given wave die away. Whoosh and Utter ask MomentAt where each
 * frame lies between the glide points, and keep their noise and filter state in local objects, so
 * one call leaves nothing behind for the next. Utter evens out the level before it applies that of
 * the points, since the other order would flatten those as well.
 */
#include "bake/sound/Synthesis.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace driftshot::bake {
namespace {

constexpr float kTurn = 2.f * std::numbers::pi_v<float>;

/// White noise from -1 to 1, the same on every machine.
class Noise {
 public:
  float operator()() { return 2.f * static_cast<float>(m_Generator()) / static_cast<float>(std::mt19937::max()) - 1.f; }

 private:
  // The default seed is fixed by the standard, so every new Noise starts the same sequence.
  std::mt19937 m_Generator;
};

/// A state-variable filter, which stays stable while its frequency moves.
class Resonator {
 public:
  struct Output {
    float low;
    float band;
  };

  Output operator()(float input, float hertz, float sharpness) {
    // The tangent grows without bound towards half the sample rate, so the frequency is held to
    // 0.45 of the rate.
    const float slope = std::tan(0.5f * kTurn * std::min(hertz / kRate, 0.45f));
    // Solves for this frame's band and low together rather than feeding back the last frame's
    // output, which is what keeps the filter stable. The sharpness divides, so it must be above
    // zero.
    const float band = (m_Band + slope * (input - m_Low)) / (1.f + slope * (slope + 1.f / sharpness));
    const float low = m_Low + slope * band;
    // The state kept is not the output but its mirror about the old state, as the trapezoidal rule
    // asks.
    m_Band = 2.f * band - m_Band;
    m_Low = 2.f * low - m_Low;
    return {low, band};
  }

 private:
  float m_Band = 0.f;
  float m_Low = 0.f;
};

/// A moment between two points of a glide.
struct Moment {
  // These refer to the caller's points, which must outlive the moment.
  const GlidePoint& from;
  const GlidePoint& to;
  float share;

  // Moves by equal ratios, as pitch is heard: halfway from 220 to 880 lies 440.
  float Hertz() const { return from.hertz * std::pow(to.hertz / from.hertz, share); }
  float Level() const { return std::lerp(from.level, to.level, share); }
};

Moment MomentAt(std::span<const GlidePoint> points, size_t frame, size_t frames) {
  // The points are spread evenly over the time. With 3 points and 100 frames, frame 75 is at place
  // 1.5, halfway from point 1 to point 2. As frame is less than frames, the point after is in
  // range.
  const double place = static_cast<double>(frame * (points.size() - 1)) / static_cast<double>(frames);
  const auto before = static_cast<size_t>(place);
  // Smoothstep levels out at both ends, so the glide passes each point without a corner.
  return {points[before], points[before + 1], glm::smoothstep(0.f, 1.f, static_cast<float>(glm::fract(place)))};
}

struct Vowel {
  char letter;
  glm::vec4 formants;
  // The share of noise in the source: at 1, as for "h", the folds are not heard at all.
  float breath = 0.04f;
};

const Vowel& VowelOf(char letter) {
  static constexpr std::array<Vowel, 8> kVowels{{{'a', {780, 1220, 2600, 3500}},
                                                 {'e', {540, 1820, 2500, 3500}},
                                                 {'i', {320, 2200, 2950, 3600}},
                                                 {'o', {520, 860, 2500, 3400}},
                                                 {'u', {340, 740, 2350, 3300}},
                                                 {'y', {620, 1180, 2450, 3400}},
                                                 {'m', {250, 1000, 2200, 3200}},
                                                 {'h', {700, 1350, 2550, 3500}, 1.f}}};
  const auto vowel = std::ranges::find(kVowels, letter, &Vowel::letter);
  if (vowel == kVowels.end()) throw std::invalid_argument(fmt::format("there is no vowel \"{}\"", letter));
  return *vowel;
}

/// The vocal folds: a sawtooth whose every cycle differs a little, as no living voice is steady.
class Folds {
 public:
  explicit Folds(float rasp) : m_Rasp(rasp) {}

  float operator()(float hertz) {
    // The part of a cycle that one frame covers.
    const float step = hertz * m_Detune / kRate;
    m_Phase += step;
    if (m_Phase >= 1.f) StartCycle();
    // Rounding off the jump keeps high notes free of aliasing.
    const float sinceJump = std::max(0.f, 1.f - m_Phase / step);
    const float untilJump = std::max(0.f, 1.f - (1.f - m_Phase) / step);
    // Within one step of the jump a squared term bends the ramp. At phase 0 the sum is -1 + 1, and
    // just before phase 1 it is 1 - 1, so both sides meet at zero.
    return (2.f * m_Phase - 1.f + sinceJump * sinceJump - untilJump * untilJump) * m_Strength;
  }

 private:
  void StartCycle() {
    // Subtracting keeps the remainder, where a reset to zero would pull the pitch off.
    m_Phase -= 1.f;
    m_Odd = !m_Odd;
    m_Detune = 1.f + m_Noise() * (0.008f + 0.04f * m_Rasp);
    // Rasp weakens every other cycle, which adds a tone an octave below: at 0.5, odd cycles lose
    // 0.3 of their strength.
    m_Strength = 1.f + 0.08f * m_Noise() - (m_Odd ? 0.6f * m_Rasp : 0.f);
  }

  float m_Rasp;
  Noise m_Noise;
  float m_Phase = 0.f;
  float m_Detune = 1.f;
  float m_Strength = 1.f;
  bool m_Odd = false;
};

/// Evens out the swells that a voice gets as its overtones pass the resonances, so that the points set the level.
void Flatten(Wave& wave) {
  constexpr float kShare = 1.f / (0.008f * kRate);
  std::vector<float> powers;
  float power = 0.f;
  for (const glm::vec2 frame : wave) powers.push_back(power += (frame.x * frame.x - power) * kShare);
  // The second smoothing runs backwards, so that its lag cancels that of the first and the level
  // lines up with the sound.
  for (size_t frame = wave.size(); frame-- > 0;) {
    power += (powers[frame] - power) * kShare;
    // The small term keeps silence from dividing by zero.
    wave[frame] /= std::sqrt(power + 1e-9f);
  }
}

}  // namespace

void Strike(Wave& wave) {
  constexpr float kDecibelsLost = 44.f;
  for (size_t frame = 0; frame < wave.size(); ++frame) {
    // Falls evenly in decibels: 22 down at the middle and nearly 44 at the last frame.
    wave[frame] *= GainOf(-kDecibelsLost * static_cast<float>(frame) / static_cast<float>(wave.size()));
  }
  FadeEnds(wave, 0.001f, SecondsOf(wave) / 8.f);
}

Wave Whoosh(float seconds, float sharpness, std::span<const GlidePoint> points) {
  // Most of the noise is common to both ears; the rest gives it width.
  constexpr float kWidth = 0.4f;
  Wave wave(FramesIn(seconds));
  Noise noise;
  Resonator left;
  Resonator right;
  for (size_t frame = 0; frame < wave.size(); ++frame) {
    const Moment moment = MomentAt(points, frame, wave.size());
    const float hertz = moment.Hertz();
    const float middle = noise();
    const float side = noise() * kWidth;
    // At one sharpness the band widens with its frequency and lets more noise through, so dividing
    // by the root keeps the loudness even. Each ear needs its own filter, as the two inputs
    // differ.
    wave[frame] = glm::vec2(left(middle + side, hertz, sharpness).band, right(middle - side, hertz, sharpness).band) *
                  (moment.Level() / std::sqrt(hertz));
  }
  FadeEnds(wave, 0.003f, 0.01f);
  return wave;
}

Wave Utter(float seconds, Throat throat, std::span<const GlidePoint> points) {
  constexpr glm::vec4 kBandwidths{110, 130, 190, 260};
  constexpr float kVibratoHertz = 7.f;
  constexpr float kVibratoDepth = 0.018f;
  Wave wave(FramesIn(seconds));
  Folds folds(throat.rasp);
  Noise noise;
  std::array<Resonator, 4> mouth;
  for (size_t frame = 0; frame < wave.size(); ++frame) {
    const Moment moment = MomentAt(points, frame, wave.size());
    const Vowel& from = VowelOf(moment.from.vowel);
    const Vowel& to = VowelOf(moment.to.vowel);
    // Sways the pitch by 1.8 percent either way, seven times a second.
    const float vibrato = 1.f + kVibratoDepth * std::sin(kTurn * kVibratoHertz * static_cast<float>(frame) / kRate);
    const glm::vec4 formants = glm::mix(from.formants, to.formants, moment.share);

    // Both sources advance on every frame, even when the breath drowns one of them.
    float sample = std::lerp(folds(moment.Hertz() * vibrato), noise(), std::lerp(from.breath, to.breath, moment.share));
    for (int index = 0; index < formants.length(); ++index) {
      // The resonators run in a row, each shaping the last one's output. The low output is passed
      // on because it keeps what lies below the resonance. For "a" the first sharpness is 780 /
      // 110, about 7.
      sample = mouth[index](sample, formants[index] * throat.brightness, formants[index] / kBandwidths[index]).low;
    }
    wave[frame] = glm::vec2(sample);
  }

  Flatten(wave);
  for (size_t frame = 0; frame < wave.size(); ++frame) wave[frame] *= MomentAt(points, frame, wave.size()).Level();
  FadeEnds(wave, 0.008f, 0.02f);
  return wave;
}

}  // namespace driftshot::bake
