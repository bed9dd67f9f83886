/*
 * Fixes the lowest and highest points at the start, then sets the position between them from the
 * clock each frame.
 */
#include "raft/floating/WaterFloat.hpp"

namespace driftshot {

void WaterFloat::OnStart() {
  const Vec3 rise(0.f, maxDistance, 0.f);
  startPos = Object().Position();
  upPos = startPos + rise;
  downPos = startPos - rise;
}

void WaterFloat::Update() {
  // At speed 0.5, 3 seconds give 1.5, which folds back to 0.5, the middle.
  controller = PingPong(Time::Now() * speed, 1.f);
  Object().SetPosition(Lerp(downPos, upPos, controller));
}

}  // namespace driftshot
