#pragma once

#include "engine/base/Math.hpp"

/// The surface that the game is shown on, in pixels from its bottom left. It has a size even when there is no window.
namespace driftshot::Screen {

glm::ivec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / Height(); }

/// The part that no notch or rounded corner covers.
Rect SafeArea();

/// For the window, and for whatever stands in for one.
void SetSize(glm::ivec2 size);

/// How many pixels are unsafe at the left and bottom edges, and at the right and top ones.
void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop);

}  // namespace driftshot::Screen
