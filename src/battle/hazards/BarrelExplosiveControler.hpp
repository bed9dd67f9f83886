#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

/// An explosive barrel that hangs from balloons above a raft.
class BarrelExplosiveControler : public Component {
 public:
  void InitBarrelExplosive(Vec2 /*startPosition*/, int /*teamIndex*/) {}
  void HitBalloons() {}
  void HitBarrel() {}

  bool m_HitBalloons = false;
  bool m_HitBarrel = false;
};

}  // namespace driftshot
