#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class GameEvent;

/// Raises an event when the pointer goes down on a collider of its object.
class OnClickSendEvent : public Component {
 public:
  void TriggerGameEvent() const;
  void DoSomethingHere() const { TriggerGameEvent(); }

  Ref<GameEvent> _GameEvent;

 private:
  void Update() override;
};

}  // namespace driftshot
