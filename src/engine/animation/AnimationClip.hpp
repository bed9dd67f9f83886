#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/timing/Curve.hpp"

namespace driftshot {

class SceneObject;

/// A number of a bone's local pose. Clips give offsets from the rest pose, which is the pose in the template:
/// positions and angles are added to it, and a scale of 0.1 means a tenth larger.
enum class Channel { X, Y, Angle, ScaleX, ScaleY, Count };

/// Keyframed movement of the objects below an animator.
struct AnimationClip {
  struct Track {
    /// The first object of this name at or below the animator; empty for the animator's own.
    std::string bone;
    Channel channel = Channel::X;
    Curve curve;
  };

  /// Drives something other than the pose, such as a sprite or a switch. It is not blended.
  struct CustomTrack {
    std::string bone;
    std::function<void(SceneObject& bone, float value)> apply;
    Curve curve;
  };

  struct Cue {
    float time = 0.f;
    std::string name;
  };

  /// In seconds, like the curves' times.
  float length = 1.f;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<CustomTrack> customTracks;
  /// Raised through `Animator::onCue` as they are passed.
  std::vector<Cue> cues;
};

}  // namespace driftshot
