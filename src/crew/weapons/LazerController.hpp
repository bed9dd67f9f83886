#pragma once

#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class ParticleSystem;

/// Times a laser shot: it charges, the beam opens, and both die away.
class LazerController : public Component {
 public:
  float FirstDelay = 0.f;
  float SecondDelay = 0.f;
  float EndDelay = 0.f;
  /// The charge and the beam. One whose object has an `AB_Scale` grows from nothing.
  std::vector<Ref<ParticleSystem>> FirstPS;
  std::vector<Ref<ParticleSystem>> SecondPS;
  /// The beam has opened.
  Event<> OnOpenCollider;
  /// The beam does its damage in one moment, so this is never raised.
  Event<> OnCloseCollider;

 private:
  void OnStart() override { StartRoutine(Shine()); }
  Routine Shine();
};

}  // namespace driftshot
