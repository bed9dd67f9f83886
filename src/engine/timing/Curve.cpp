/*
 * Builds curves from points and reads them by a cubic between the two keys around a time. Smooth
 * reworks the slopes that Linear leaves, and Evaluate searches by halves, so keys must be in order
 * of time.
 */
#include "engine/timing/Curve.hpp"

namespace driftshot {

Curve Curve::Linear(std::initializer_list<Vec2> points) {
  std::vector<Key> keys;
  for (const Vec2 point : points) {
    Key key{point.x, point.y};
    if (!keys.empty() && key.time > keys.back().time) {
      key.slopeIn = keys.back().slopeOut = (key.value - keys.back().value) / (key.time - keys.back().time);
    }
    keys.push_back(key);
  }
  return Curve(std::move(keys));
}

Curve Curve::Smooth(std::initializer_list<Vec2> points) {
  Curve curve = Linear(points);
  for (Key& key : curve.m_Keys) {
    // The harmonic mean of the two chords is what keeps the line from overshooting.
    const float product = key.slopeIn * key.slopeOut;
    // Chords of 1 and 3 give 2 * 3 / 4 = 1.5; a peak, a flat side or an end gives 0.
    key.slopeIn = key.slopeOut = product > 0.f ? 2.f * product / (key.slopeIn + key.slopeOut) : 0.f;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0.f;
  // Finds the first key strictly later, so a jump yields its later value and `span` is above 0.
  const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
  if (next == m_Keys.begin()) return next->value;
  if (next == m_Keys.end()) return m_Keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = next->value - from.value;
  const float bulge = (1.f - t) * (from.slopeOut * span - rise) + t * (rise - next->slopeIn * span);
  return from.value + t * rise + t * (1.f - t) * bulge;
}

}  // namespace driftshot
