#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Projectile;

/// The seagull that catches a shot which flies too far, and throws it back.
class SeagullController : public Component {
 public:
  void InitSeagull(Ref<Projectile> /*target*/) {}
  void DeactivateSeagullSystem() {}
};

}  // namespace driftshot
