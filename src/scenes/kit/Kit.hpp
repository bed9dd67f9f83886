#pragma once

// The whole interface kit, with the engine's components that its widgets carry.

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "scenes/kit/Buttons.hpp"
#include "scenes/kit/Controls.hpp"
#include "scenes/kit/Displays.hpp"
#include "scenes/kit/Panels.hpp"
