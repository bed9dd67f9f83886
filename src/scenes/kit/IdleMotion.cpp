/*
 * Moves an object a little each frame by adding the change since the last frame to whatever
 * position, angle and scale it has now.
 */
#include "scenes/kit/IdleMotion.hpp"

#include <utility>

#include "engine/scene/Behaviour.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot::Kit {

void IdleMotion::Update() {
  // Bound by position, so the names must keep the order of the fields in `Settings`.
  const auto& [spin, sway, rock, pulse, period, phase, scroll] = m_Settings;
  const float delta = Time::UnscaledDelta();
  // Wrapped to one period, which must be above 0 because the phase is divided by it.
  m_Seconds = Repeat(m_Seconds + delta, period);

  // The lean leads the swing by a quarter, as it does on a wave.
  const float angle = 2.f * kPi * (m_Seconds / period + phase);
  const float swingBefore = std::exchange(m_Swing, std::sin(angle));
  const float leanBefore = std::exchange(m_Lean, std::cos(angle));

  SceneObject& object = Object();
  object.SetLocalPosition(Vec2(object.LocalPosition()) + sway * (m_Swing - swingBefore));
  object.SetLocalAngle(Repeat(object.LocalAngle() + spin * delta + rock * (m_Lean - leanBefore), 360.f));
  // Divides out last frame's factor before applying the new one, so the scale doesn't drift.
  // `pulse` must stay below 1, or the divisor could reach 0 at a swing of -1.
  object.SetLocalScale(object.LocalScale() * (1.f + pulse * m_Swing) / (1.f + pulse * swingBefore));

  // Only a scrolling object needs an `Image`.
  if (scroll == Vec2(0.f)) return;
  Image& image = *object.Get<Image>();
  image.SetScroll(glm::fract(image.Scroll() + scroll * delta));
}

}  // namespace driftshot::Kit
