#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

/// Swims under a raft and bites pieces off it.
class Shark : public Component {
 public:
  enum class AttackType { RoundAttack, LureAttack };

  void InitialiseSharkAttack(Vec2 /*start*/, Vec2 /*end*/, AttackType) {}
};

}  // namespace driftshot
