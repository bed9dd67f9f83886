#pragma once

#include <array>

namespace driftshot {

/// The left raft.
inline constexpr int kPlayerSide = 0;
/// The right raft, which the game plays.
inline constexpr int kOpponentSide = 1;
inline constexpr std::array kBothSides{kPlayerSide, kOpponentSide};

constexpr int OtherSide(int side) { return 1 - side; }

}  // namespace driftshot
