#pragma once

#include "playtest/Playtester.hpp"

namespace driftshot {

/// Takes a new player far enough to have something in every stored record, and leaves them in a battle.
void MakeAdvancedSave(Playtester& tester);

}  // namespace driftshot
