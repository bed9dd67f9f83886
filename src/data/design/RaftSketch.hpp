#pragma once

#include <string>
#include <vector>

#include "data/catalog/ItemKinds.hpp"

namespace driftshot {

/// A raft read from the little drawing that the design tables hold: one text for each row, top row first, with the bow
/// on the right.
///
///     . . 1 . . .      #  a box            < >  a wedge, sloping down to the left or to the right
///     . = = . > .      I  the base of a tall piece, topped by | for a flat one, or by < or >
///     2 L 0 . I .      L  the base of an L, with = above it and = for its overhang
///     # # # . # >      0 1 2  the crew     .  nothing
struct RaftSketch {
  static constexpr int kEmpty = -1;

  /// Throws `std::invalid_argument` unless it is a raft that a player could have built.
  static RaftSketch Read(const std::vector<std::string>& drawing);

  RaftSize size = RaftSize::S;
  /// For each cell, column by column and bottom first, the shape of the piece that has its base there.
  std::vector<int> shapes;
  /// For each cell, who stands there.
  std::vector<int> crew;
};

}  // namespace driftshot
