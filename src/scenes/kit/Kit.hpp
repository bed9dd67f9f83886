#pragma once

// The whole interface kit, with the engine's components that its widgets carry.

#include "engine/ui/Ui.hpp"
#include "scenes/kit/Buttons.hpp"
#include "scenes/kit/Controls.hpp"
#include "scenes/kit/Displays.hpp"
#include "scenes/kit/Panels.hpp"
#include "scenes/kit/WidgetParts.hpp"
