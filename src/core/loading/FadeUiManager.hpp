#pragma once

#include "engine/scene/Component.hpp"
#include "engine/timing/Routine.hpp"

namespace driftshot {

class CanvasGroup;

/// Fades its object's canvas group away as the scene starts.
class FadeUiManager : public Component {
 public:
  float duration = 0.2f;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  Routine FadeAfterFirstFrame();

  Ref<CanvasGroup> m_Group;
};

}  // namespace driftshot
