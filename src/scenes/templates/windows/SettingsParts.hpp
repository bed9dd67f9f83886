#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/Panels.hpp"

namespace driftshot {

// What the settings at home and those of a battle are both made of.

/// Only a window's frame, for a page that its panel switches on and off without the popup manager.
Builder FrameOf(const Kit::Window& window, std::string name);

/// A named control, that many rows from the top.
Builder OptionRow(int row, std::string_view icon, const char* key, const Builder& control);
/// The first three rows: "MusicSlider", "SoundSlider" and "VibrationSlider".
void AddSoundOptions(const Kit::Window& window);

/// A picture over a sentence, with room for buttons below.
void AddNotice(const Kit::Window& window, std::string_view icon, std::string name, const char* key);

}  // namespace driftshot
