#pragma once

#include <cstddef>

#include "engine/render/Pixels.hpp"

namespace driftshot {

class Camera;

/// What a picture cost.
struct DrawStatistics {
  int drawCalls = 0;
  int quads = 0;
  float overdraw = 0.f;  ///< About how many times over the main camera's view was painted.
  std::size_t textureBytes = 0;
};

/// Draws the scene to the window, ready for `Window::Present`. Without a window on a display it does nothing.
void DrawFrame();

/// The scene as the screen shows it now. It starts offscreen graphics if there are none yet.
Pixels CaptureScreen();

/// What a camera sees now, at any size. While the `Window` has not been opened in any way, this is only the camera's
/// background, so that a game that takes pictures of itself still runs without graphics.
Pixels CaptureCamera(const Camera& camera, glm::ivec2 size);

/// The cost of the last `DrawFrame` or capture.
DrawStatistics LastDrawStatistics();

}  // namespace driftshot
