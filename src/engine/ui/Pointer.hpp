#pragma once

#include "engine/ui/RectTransform.hpp"

namespace driftshot {

/// What the pointer is doing. Positions are pixels from the window's lower left corner.
struct PointerEvent {
  Vec2 position{0.f};
  /// How far it moved in this frame.
  Vec2 delta{0.f};
  Vec2 pressPosition{0.f};
  /// `position`, seen through the main camera.
  Vec2 worldPosition{0.f};
  /// The frontmost object under the pointer when it went down.
  Ref<SceneObject> pressed;
};

/// A component hears of the pointer by also deriving from one of the handlers below. An event goes to the object that
/// was hit or, failing that, to its nearest ancestor with a running handler of that kind.
class PointerHandler {
 public:
  /// While this is false, events pass it by on their way up.
  virtual bool Listens() const { return true; }

 protected:
  ~PointerHandler() = default;
};

class PressHandler : public PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over: the pointer came up, wherever it was, or another object began a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// It came up over the object that it went down on, and no drag began in between.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler : public PointerHandler {
 public:
  /// The pointer went down on it, and may or may not go on to drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In each frame in which the pointer moved, the first included.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler : public PointerHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

/// One of the three drag events: `&DragHandler::OnBeginDrag`.
using DragStep = void (DragHandler::*)(const PointerEvent&);

/// Delivers a drag event to an object's own handlers: how a cell hands a drag over to the list that holds it.
void SendDrag(const SceneObject& receiver, DragStep step, const PointerEvent& event);

/// A component that makes its object's rectangle stop the pointer: an image, a control, a scroll view.
class PointerTarget {
 public:
  virtual bool StopsPointer() const { return true; }

 protected:
  ~PointerTarget() = default;
};

/// An invisible rectangle that stops the pointer: a blocker, or a larger target for the button above it in the tree.
class HitArea final : public UiComponent, public PointerTarget {};

/// The frontmost object of the interface that stops the pointer at a pixel, if any.
Ref<SceneObject> ObjectAtPixel(Vec2 pixel);

/// The object whose press handlers a press at that pixel would reach, if any.
Ref<SceneObject> PressReceiverAtPixel(Vec2 pixel);

bool IsPointerOverInterface();

/// The pixel at the middle of an object's rectangle, or at its origin if it has none.
Vec2 PixelOf(const SceneObject& object);

/// Puts an object of a screen canvas at a pixel, where it stays however the camera moves in this frame.
void MoveToPixel(SceneObject& object, Vec2 pixel);

}  // namespace driftshot
