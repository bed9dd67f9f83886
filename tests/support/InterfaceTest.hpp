#pragma once

#include "engine/input/Input.hpp"
#include "engine/ui/Ui.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {

/// A camera and a screen canvas in a window where a pixel is a canvas unit, worked by real pointer events.
class InterfaceTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{960.f, 540.f};

  InterfaceTest();

  Ref<SceneObject> Show(const Builder& tree) const { return tree.Spawn({m_Canvas}); }

  // Each of these runs the frames that it takes.

  static void Send(InputEvent event);
  static void Press(Vec2 pixel) { Send({.kind = InputEvent::Kind::PointerPress, .position = pixel}); }
  static void Release() { Send({.kind = InputEvent::Kind::PointerRelease, .position = Input::PointerPosition()}); }
  static void MoveBy(Vec2 travel, int frames = 10);
  static void Tap(Vec2 pixel);
  static void Tap(const Component& widget) { Tap(PixelOf(widget.Object())); }
  static void Drag(Vec2 from, Vec2 travel);

  Ref<SceneObject> m_Camera;
  Ref<SceneObject> m_Canvas;
};

}  // namespace driftshot
