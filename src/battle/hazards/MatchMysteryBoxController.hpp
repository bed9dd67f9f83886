#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

/// Floats down between the rafts.
class MatchMysteryBoxController : public Component {
 public:
  void Initialize(Vec2 /*leftRaft*/, Vec2 /*rightRaft*/) {}
};

}  // namespace driftshot
