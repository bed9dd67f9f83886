#pragma once

#include <string>
#include <vector>

#include "playtest/Playtester.hpp"

namespace driftshot {

/// Spends as a player would, by pointer, from the home screen and back: first on the raft's material, hull and a wall
/// at the bow, then on better weapons and a few rockets. It answers with the ids of what is newly in use.
std::vector<std::string> GoShopping(Playtester& tester);

/// Answers whatever is asked, and leaves any panel, until the home screen's main panel is free.
void ReturnHome(Playtester& tester);

}  // namespace driftshot
