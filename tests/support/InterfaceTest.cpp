/*
 * Turns taps, drags and moves into queued input events and runs a frame after each, so that a
 * press and its release fall in different frames.
 */
#include "support/InterfaceTest.hpp"

#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"

namespace driftshot {

InterfaceTest::InterfaceTest() {
  Screen::SetSize(kReferenceCanvasSize);
  m_Camera = Build("Camera").With<Camera>({.size = 6.f}).Spawn();
  m_Canvas = ScreenCanvas("Canvas", {}).Spawn();
}

void InterfaceTest::Send(InputEvent event) {
  Service<InputQueue>().Push(std::move(event));
  RunFrames();
}

void InterfaceTest::MoveBy(Vec2 travel, int frames) {
  const Vec2 from = Input::PointerPosition();
  for (int frame = 1; frame <= frames; ++frame) {
    // Measured from the starting point, so rounding does not add up and the last event lands on
    // from + travel. A travel of 100 over 10 frames goes 10 at a time.
    Send({.kind = InputEvent::Kind::PointerMove, .position = from + travel * (static_cast<float>(frame) / frames)});
  }
}

void InterfaceTest::Tap(Vec2 pixel) {
  Press(pixel);
  Release();
}

void InterfaceTest::Drag(Vec2 from, Vec2 travel) {
  Press(from);
  MoveBy(travel);
  Release();
}

}  // namespace driftshot
