#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// The game manager's object, with everything else that lasts for the whole run.
Builder GameRoot();

}  // namespace driftshot
