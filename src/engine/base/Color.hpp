/*
 * Keeps a colour as four floats and does its arithmetic channel by channel, usable in constant
 * expressions.
 */
#pragma once

#include <cstdint>

namespace driftshot {

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;

  /// The colour written as in a drawing: `Color::Hex(0xffc93c)`.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
    // Each shift brings one byte to the bottom and the mask drops the rest: 0xffc93c gives 255,
    // 201 and 60, so about 1, 0.79 and 0.24.
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Alpha is computed like the rest and nothing is clamped, so results may leave 0 to 1.
  constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
inline constexpr Color kClear{0.f, 0.f, 0.f, 0.f};

}  // namespace driftshot
