#include "effects/animators/ShakeObject.hpp"

namespace driftshot {
namespace {

constexpr float kLowestY = -10.f;

/// A random point of the unit ball, seen from the front: more often near the middle than one of the disc.
Vec2 RandomJolt() {
  for (;;) {
    const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    if (glm::length(point) <= 1.f) return Vec2(point);
  }
}

}  // namespace

void ShakeObject::StartShake() {
  if (m_ShakeEffect) return;
  m_ShakeEffect = true;
  m_Timer = 0.f;
}

void ShakeObject::Update() {
  if (!m_ShakeEffect) return;
  m_Timer += Time::Delta();
  if (m_Timer >= _time) {
    Object().SetLocalPosition(m_StartPosition);
    m_ShakeEffect = false;
    return SetEnabled(false);
  }
  const Vec2 shaken = Vec2(m_StartPosition) + RandomJolt() * _distance;
  Object().SetLocalPosition(Vec3(shaken.x, std::clamp(shaken.y, kLowestY, 0.f), 0.f));
}

}  // namespace driftshot
