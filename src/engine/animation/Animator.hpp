#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "engine/animation/StateMachine.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

/// Plays a state machine. Every frame, between the update and the late update, it writes anew each channel that
/// any of its clips has, so a late update can add to the pose without the additions piling up.
class Animator : public Component {
 public:
  struct Settings {
    std::shared_ptr<const StateMachine> machine;
    float speed = 1.f;
    bool unscaled = false;
  };

  explicit Animator(const Settings& settings);

  /// A machine that only plays one clip, as the state "Clip".
  static std::shared_ptr<const StateMachine> Playing(AnimationClip clip);

  /// A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1.f); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0.f); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0.f; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  float Speed() const { return m_Settings.speed; }
  void SetSpeed(float speed) { m_Settings.speed = speed; }

  /// Jumps to a state at that time in seconds, and poses the bones at once. Throws when there is no such state.
  void Play(std::string_view state, float time = 0.f);
  const AnimationState& CurrentState(int layer = 0) const;

  /// Moves on by that many seconds and poses the bones.
  void Advance(float seconds);

  Event<const std::string&> onCue;

 private:
  friend class AnimationPlayer;

  static constexpr int kChannelCount = static_cast<int>(Channel::Count);
  using Pose = std::array<float, kChannelCount>;

  struct Bone {
    Ref<SceneObject> object;
    Pose rest{};
    std::array<bool, kChannelCount> animated{};
  };

  struct Playback {
    int state = 0;
    float time = 0.f;
  };

  struct LayerPlayback {
    Playback current;
    Playback fading;
    float blendLength = 0.f;
    float blendLeft = 0.f;
    /// For each state, the bone of each of its tracks and then of each of its custom tracks.
    std::vector<std::vector<int>> boneOfTrack;
  };

  void OnEnable() override;

  void BindBones();
  int BoneNamed(const std::string& name);
  const AnimationLayer& Layer(int index) const { return (*m_Settings.machine)[index]; }
  void TakeTransition(int layer);
  void AdvanceLayer(int layer, float seconds);
  float ClipTime(const AnimationState& state, float time) const;
  void Sample(int layer, Playback playback, std::vector<Pose>& offsets) const;
  void ApplyCustomTracks(int layer);
  void PoseBones();

  Settings m_Settings;
  std::map<std::string, float, std::less<>> m_Parameters;
  std::vector<LayerPlayback> m_Layers;
  std::vector<Bone> m_Bones;
  std::vector<Pose> m_Offsets;
  std::vector<Pose> m_FadingOffsets;
  bool m_Bound = false;
  bool m_Registered = false;
};

}  // namespace driftshot
