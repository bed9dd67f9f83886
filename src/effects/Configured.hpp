#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

/// The base of a behaviour whose settings are also its public fields. A template gives them in one go,
/// `.With<AB_Scale>({.scaleB = Vec3(1.f), .Speed = 2.f})`, and code changes them later: `icon->Speed = 6.f`.
template <class Fields>
class Configured : public Component, public Fields {
 public:
  using Settings = Fields;

  Configured() = default;
  explicit Configured(const Settings& settings) : Fields(settings) {}
};

}  // namespace driftshot
