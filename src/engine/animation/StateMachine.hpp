#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.hpp"

namespace driftshot {

struct AnimationState {
  std::string name;
  AnimationClip clip;
  float speed = 1.f;
  /// A float parameter that scrubs the clip, from 0 at its start to 1 at its end, in place of time.
  std::string scrubbedBy;
};

/// A way from one state to another. It is taken when all that it names holds.
struct AnimationTransition {
  /// Empty for any state.
  std::string from;
  std::string to;
  /// Taking the transition uses the trigger up.
  std::string trigger;
  std::string whenOn;
  std::string whenOff;
  /// The clip must have played to its end.
  bool atEnd = false;
  /// Seconds over which the old pose gives way to the new.
  float blend = 0.1f;
};

/// States of which one plays at a time, starting with the first.
struct AnimationLayer {
  std::vector<AnimationState> states;
  /// The first that applies is taken.
  std::vector<AnimationTransition> transitions;
  /// Adds to the layers before it. Otherwise it replaces them on the channels that its clip has.
  bool additive = false;
};

/// Everything an animator can do. It never changes, so one can serve many animators.
using StateMachine = std::vector<AnimationLayer>;

}  // namespace driftshot
