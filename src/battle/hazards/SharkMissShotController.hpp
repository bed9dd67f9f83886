#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

/// The shark that throws a missed shot back up.
class SharkMissShotController : public Component {};

}  // namespace driftshot
