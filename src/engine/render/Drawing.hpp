#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/Pixels.hpp"

namespace driftshot {

class Camera;
struct Texture;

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

/// What a camera sees now, kept as a texture for the graphics card that can be drawn as a sprite, at much less cost
/// than all that it shows. It is opaque if the camera's background is. None while the `Window` has not been opened.
std::shared_ptr<Texture> StillOfCamera(const Camera& camera, glm::ivec2 size);

/// The cost of the last `DrawFrame` or capture.
DrawStatistics LastDrawStatistics();

}  // namespace driftshot
