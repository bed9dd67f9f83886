#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot::Kit {

/// Lets its object spring up to full size whenever it appears, whatever the time scale.
class PopIn final : public Component {
  void OnEnable() override {
    m_Spring.Kill();
    m_Spring = TweenScale(Object(), 1.f, 0.22f).From(0.8f).Eased(Ease::OutBack).Unscaled();
  }

  Tween m_Spring;
};

}  // namespace driftshot::Kit
