/*
 * Raises its event when the pointer goes down over a collider of its own object.
 */
#include "core/events/OnClickSendEvent.hpp"

#include "core/events/GameEvent.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

void OnClickSendEvent::TriggerGameEvent() const {
  if (_GameEvent) _GameEvent->Invoke();
}

void OnClickSendEvent::Update() {
  if (!Input::PointerDown()) return;
  // Takes all colliders under the point, so another object overlapping this one does not block the
  // press.
  const auto pressed = Physics::OverlapAll(Shape::Point(Camera::Main()->ScreenToWorld(Input::PointerPosition())));
  // Compares object addresses, so a collider on a child object does not count.
  const auto isOwn = [this](const Ref<Collider>& collider) { return &collider->Object() == &Object(); };
  if (std::ranges::any_of(pressed, isOwn)) TriggerGameEvent();
}

}  // namespace driftshot
