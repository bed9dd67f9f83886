#pragma once

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class RubberBand;

/// Leads a new player through the first battle.
class MainTutorialManager : public SingletonObj<MainTutorialManager> {
 public:
  void BeginTutorialSequence() {}
  void SetRubberBand(Ref<RubberBand>) {}
  void OnAimStopCheck(float, float) {}
};

}  // namespace driftshot
