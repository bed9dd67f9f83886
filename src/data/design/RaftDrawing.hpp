#pragma once

#include <string>
#include <vector>

#include "data/player/RaftBuild.hpp"

namespace driftshot {

/// Reads a raft as the design tables draw it: one text for each row, top row first, with the bow on the right.
///
///     0 1 . . .      #  a box          < >  a wedge that slopes down to the left or to the right
///     = = 2 . >      I  the base of a tall piece, with | above it for a flat top, or else < or >
///     L . # . I      L  the base of an L, with = above it and = for its overhang        0 1 2  the crew
///
/// Throws `std::invalid_argument` unless it is a raft that a player could have built.
RaftBuild ReadRaftDrawing(const std::vector<std::string>& drawing, int material);

}  // namespace driftshot
