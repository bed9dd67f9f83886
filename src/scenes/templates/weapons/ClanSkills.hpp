#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

// Each belongs at the pivot of the raft on turn, and plays by itself from the moment that it is there.
Builder SharkSkill();
Builder AcidRainSkill();
Builder SleepSkill();

}  // namespace driftshot
