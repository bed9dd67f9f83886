#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Projectile;

/// The shark that throws a missed shot back up.
class SharkMissShotController : public Component {
 public:
  void InitShark(Ref<Projectile> /*target*/, Vec2 /*hitPoint*/) {}
  void DeactivateSharkSystem() {}
};

}  // namespace driftshot
