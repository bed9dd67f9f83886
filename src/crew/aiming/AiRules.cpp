/*
 * Sets how widely the computer opponent's aim may stray and which laser aim it uses from a given
 * height. Both are plain lookups that keep no state.
 */
#include "crew/aiming/AiRules.hpp"

#include <limits>

#include "engine/base/Math.hpp"

namespace driftshot {
namespace {

// Rows must rise by their first number, as the first one above the height wins: 0.2 is no longer
// below 0.2 and takes the second row. The infinite last row catches every greater height, so the
// search finds something to dereference.
constexpr std::array<LaserAim, 4> kLaserAims = {{
    {0.2f, 0.5f, 0.52f, "<color=orange> Shoot from ground floor!!! </color>"},
    {1.f, 0.52f, 0.54f, "<color=orange> Shoot from 1st floor!!! </color>"},
    {2.f, 0.54f, 0.59f, "<color=orange> Shoot from 2nd floor!!! </color>"},
    {std::numeric_limits<float>::infinity(), 0.59f, 0.64f, "<color=orange> Shoot from 3rd floor!!! </color>"},
}};

/// How much a wholly unskilled opponent adds to the spread.
float Clumsiness(int matchesPlayed, int playerLevel) {
  // Few matches outweigh a high level, so the order of these tests matters.
  if (matchesPlayed <= 2) return 9.f;
  if (matchesPlayed <= 4 || playerLevel <= 1) return 6.f;
  if (playerLevel <= 3) return 5.5f;
  return playerLevel <= 6 ? 5.f : 4.f;
}

}  // namespace

float AimSpread(float difficulty, int matchesPlayed, int playerLevel) {
  // Full difficulty gives a spread of 1. At difficulty 0.5 after three matches it is 1 + 6 * 0.5 =
  // 4, and the widest possible is 10.
  return 1.f + Clumsiness(matchesPlayed, playerLevel) * (1.f - Clamp01(difficulty));
}

const LaserAim& LaserAimFrom(float height) {
  return *std::ranges::find_if(kLaserAims, [&](const LaserAim& aim) { return height < aim.below; });
}

}  // namespace driftshot
