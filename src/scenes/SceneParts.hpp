#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// The order of the screen canvases within their sorting layer.
namespace CanvasOrders {
inline constexpr int Menu = 0;
inline constexpr int ItemInfo = 500;
inline constexpr int PopUps = 1000;
inline constexpr int Debug = 2000;
inline constexpr int Fader = 3000;
}  // namespace CanvasOrders

/// `size` is half the height of its view.
Builder MainCamera(float size);

/// The canvas that windows open on, with their manager and what waits on the game services.
Builder PopUpCanvas();

/// Answers each of the cues with its sound.
Builder CueSounds();

/// Covers the scene's first moments, while it is being set up.
Builder SceneFader();

}  // namespace driftshot
