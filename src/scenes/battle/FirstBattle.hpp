#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// The tutorial's runner with the script of the first battle, its lessons, and the hands that show how to aim.
Builder Tutor();

}  // namespace driftshot
