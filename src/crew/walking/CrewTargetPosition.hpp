#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

/// The unseen marker on the cell that a crew member calls home. It keeps the cell from counting as free.
class CrewTargetPosition : public Component {
 public:
  void InitTargetPosition(Ref<SceneObject> target, Color color) {
    m_CrewTarget = target;
    m_Color = color.WithAlpha(0.75f);
  }

  /// The member's object.
  Ref<SceneObject> m_CrewTarget;
  /// Tells a crew's markers apart in a development view.
  Color m_Color{1.f, 0.f, 0.f, 1.f};
};

}  // namespace driftshot
