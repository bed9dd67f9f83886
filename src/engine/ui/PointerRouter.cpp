/*
 * Reads the pointer once per `Update` and turns it into calls on the handlers of the objects that
 * it concerns. `Press` picks the receivers of the press and the drag, `Move` may turn the press
 * into a drag, and `Release` ends both. The receivers stay fixed from press to release, wherever
 * the pointer goes, while the wheel looks up its receiver afresh.
 */
#include "engine/ui/PointerRouter.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiSystem.hpp"

namespace driftshot {
namespace {

/// How far the pointer must travel, in canvas units, before a press becomes a drag.
constexpr float kDragThreshold = 14.f;

template <class Handler, class Visit>
void ForEachRunning(const SceneObject& object, Visit visit) {
  object.ForEach<Component>([&](Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsRunning() && handler->Listens()) Contain(component, [&] { visit(*handler); });
  });
}

/// The object itself or its nearest ancestor that has a running handler of that kind.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    bool handles = false;
    ForEachRunning<Handler>(*object, [&](Handler&) { handles = true; });
    if (handles) break;
  }
  return object;
}

template <class Handler>
void Send(Ref<SceneObject> receiver, void (Handler::*step)(const PointerEvent&), const PointerEvent& event) {
  if (receiver) ForEachRunning<Handler>(*receiver, [&](Handler& handler) { (handler.*step)(event); });
}

}  // namespace

void SendDrag(const SceneObject& receiver, DragStep step, const PointerEvent& event) {
  ForEachRunning<DragHandler>(receiver, [&](DragHandler& handler) { (handler.*step)(event); });
}

Ref<SceneObject> PressReceiverAtPixel(Vec2 pixel) { return NearestWith<PressHandler>(ObjectAtPixel(pixel)); }

void PointerRouter::Update() {
  m_Event.position = Input::PointerPosition();
  m_Event.delta = Input::PointerDelta();
  m_Event.worldPosition = PixelsToWorld().Point(m_Event.position);

  if (Input::PointerDown()) {
    // Movement in the frame of the press is not looked at, so a drag begins in a later frame at
    // the earliest. A release in the same frame is still handled below, and can make a click.
    Press();
  } else if (m_Event.delta != Vec2(0.f)) {
    Move();
  }
  if (Input::PointerUp()) Release();
  if (Input::Wheel() != 0.f) TurnWheel(Input::Wheel());
}

void PointerRouter::Press() {
  m_Event.pressPosition = m_Event.position;
  m_Event.pressed = ObjectAtPixel(m_Event.position);
  m_PressReceiver = NearestWith<PressHandler>(m_Event.pressed);
  m_DragReceiver = NearestWith<DragHandler>(m_Event.pressed);
  m_Dragging = false;
  Send(m_PressReceiver, &PressHandler::OnPointerDown, m_Event);
  Send(m_DragReceiver, &DragHandler::OnGrab, m_Event);
}

void PointerRouter::Move() {
  if (!m_DragReceiver) return;
  if (!m_Dragging) {
    // The threshold is turned into pixels: at 2 pixels per unit it is 28. It applies only until
    // the drag has begun.
    if (glm::distance(m_Event.position, m_Event.pressPosition) < kDragThreshold * Canvas::PixelsPerUnit()) return;
    m_Dragging = true;
    // An object that receives both keeps its press during the drag and hears `OnPointerUp` at the
    // release, but `m_Dragging` rules out the click.
    if (m_PressReceiver != m_DragReceiver) EndPress();
    Send(m_DragReceiver, &DragHandler::OnBeginDrag, m_Event);
  }
  Send(m_DragReceiver, &DragHandler::OnDrag, m_Event);
}

void PointerRouter::Release() {
  const Ref<SceneObject> receiver = m_PressReceiver;
  // Compares receivers, not the objects hit, so going down on a button's label and coming up on
  // its edge is still a click. This has to be settled before `EndPress` clears the receiver.
  const bool clicked = receiver && !m_Dragging && PressReceiverAtPixel(m_Event.position) == receiver;
  EndPress();
  if (clicked) Send(receiver, &PressHandler::OnPointerClick, m_Event);

  // The drag state is cleared before the handlers run.
  const Ref<SceneObject> dragged = std::exchange(m_DragReceiver, nullptr);
  if (std::exchange(m_Dragging, false)) Send(dragged, &DragHandler::OnEndDrag, m_Event);
}

// Emptying the receiver as it is read keeps one press from ending twice, as when a drag has
// already ended it.
void PointerRouter::EndPress() { Send(std::exchange(m_PressReceiver, nullptr), &PressHandler::OnPointerUp, m_Event); }

void PointerRouter::TurnWheel(float notches) const {
  const Ref<SceneObject> receiver = NearestWith<WheelHandler>(ObjectAtPixel(m_Event.position));
  if (receiver) ForEachRunning<WheelHandler>(*receiver, [&](WheelHandler& handler) { handler.OnWheel(notches); });
}

}  // namespace driftshot
