#pragma once

#include <string>

#include "playtest/Playtester.hpp"

// Taking the player's turns by real drags.
namespace driftshot {

struct Aim {
  /// In degrees above level, 45 at the most.
  float angle = 45.f;
  /// From 0 to 1.
  float power = 0.64f;
};

/// Whether a drag would aim now.
bool IsPlayersMove();
/// Whether the match has been counted and paid.
bool IsMatchOver();
/// Waits for the player's move. False if the match is over first.
bool WaitForTurn(Playtester& tester);
/// One line on where the match stands, for explaining a stall.
std::string DescribeBattle();

/// Both press, pull back and hold still; `Playtester::Release` then fires.
void HoldAim(Playtester& tester, Aim aim);
/// `error` is added to the right power.
void HoldAimAt(Playtester& tester, Vec2 target, float error = 0.f);

/// The living opponent that stands highest, and so has the least cover.
Vec2 BestTarget();

}  // namespace driftshot
