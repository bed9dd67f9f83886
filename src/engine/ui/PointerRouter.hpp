#pragma once

#include "engine/ui/Pointer.hpp"

namespace driftshot {

/// Turns the raw pointer into presses, clicks and drags, and delivers them.
class PointerRouter {
 public:
  void Update();

 private:
  void Press();
  void Move();
  void Release();
  void EndPress();
  void TurnWheel(float notches) const;

  PointerEvent m_Event;
  Ref<SceneObject> m_PressReceiver;
  Ref<SceneObject> m_DragReceiver;
  bool m_Dragging = false;
};

}  // namespace driftshot
