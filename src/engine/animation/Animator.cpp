/*
 * Turns the curves of a layered state machine into offsets from the bones' rest pose and writes
 * the result to the scene. `AnimationPlayer` calls `Advance` on registered animators that are
 * running; that lets each layer take at most one transition, moves its clocks and raises cues, and
 * then `PoseBones` stacks the layers. Tracks refer to bones by index into `m_Bones`, which the
 * layers share, so `BindBones` has to run before anything is sampled.
 */
#include "engine/animation/Animator.hpp"

#include <fmt/core.h>

#include "engine/base/Log.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/FrameLoop.hpp"

namespace driftshot {
namespace {

int IndexOfState(const AnimationLayer& layer, std::string_view name) {
  const auto found = std::ranges::find(layer.states, name, &AnimationState::name);
  return found == layer.states.end() ? -1 : static_cast<int>(found - layer.states.begin());
}

/// Whether playing from `before` up to `after` passes a cue.
bool Passes(const AnimationClip& clip, float cueTime, float before, float after) {
  // Playing time is not wrapped, so a looping cue is moved to its first repeat at or after
  // `before`. With a length of 2, a cue at 0.5 and a step from 3.9 to 4.6, it moves by 2 lengths
  // to 4.5 and is passed. One step passes a cue at most once, even if it spans several loops.
  if (clip.loops) cueTime += std::max(0.f, std::ceil((before - cueTime) / clip.length)) * clip.length;
  // The range is half open, so a cue that falls exactly between two steps is raised once, by the
  // later one.
  return before <= cueTime && cueTime < after;
}

}  // namespace

/// Advances the running animators once a frame.
class AnimationPlayer {
 public:
  AnimationPlayer() {
    Service<FrameLoop>().On(Phase::Animation).Add([this] { Advance(); });
  }

  void Add(Animator& animator) { m_Animators.push_back(animator); }

 private:
  void Advance() {
    std::erase(m_Animators, nullptr);
    // An animator enabled by a cue or custom track adds itself during this loop. Indexing survives
    // the vector growing, where an iterator would not, and the newcomer is still advanced in this
    // frame.
    for (std::size_t i = 0; i < m_Animators.size(); ++i) {
      Animator& animator = *m_Animators[i];
      if (!animator.IsRunning()) continue;
      const float delta = animator.m_Settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
      Contain(animator, [&] { animator.Advance(delta * animator.Speed()); });
    }
  }

  std::vector<Ref<Animator>> m_Animators;
};

Animator::Animator(const Settings& settings) : m_Settings(settings), m_Layers(settings.machine->size()) {}

std::shared_ptr<const StateMachine> Animator::Playing(AnimationClip clip) {
  return std::make_shared<StateMachine>(StateMachine{{.states = {{.name = "Clip", .clip = std::move(clip)}}}});
}

void Animator::OnEnable() {
  BindBones();
  // The first time there is nothing to reset, and registering once keeps the animator from being
  // advanced twice a frame. Parameters, including triggers still set, survive being switched off
  // and on.
  if (!std::exchange(m_Registered, true)) return Service<AnimationPlayer>().Add(*this);

  // Switched back on, it starts over.
  for (LayerPlayback& layer : m_Layers) {
    layer.current = {};
    layer.blendLeft = 0.f;
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = m_Parameters.find(name);
  (found != m_Parameters.end() ? found->second : m_Parameters[std::string(name)]) = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = m_Parameters.find(name);
  return found == m_Parameters.end() ? 0.f : found->second;
}

void Animator::Play(std::string_view state, float time) {
  for (int layer = 0; layer < std::ssize(m_Layers); ++layer) {
    const int index = IndexOfState(Layer(layer), state);
    if (index < 0) continue;
    // The first layer with such a state jumps to it without a blend; the other layers play on
    // undisturbed.
    m_Layers[layer].current = {index, time};
    m_Layers[layer].blendLeft = 0.f;
    return PoseBones();
  }
  throw std::out_of_range(fmt::format("there is no animation state \"{}\"", state));
}

const AnimationState& Animator::CurrentState(int layer) const {
  return Layer(layer).states.at(m_Layers.at(layer).current.state);
}

void Animator::Advance(float seconds) {
  for (int layer = 0; layer < std::ssize(m_Layers); ++layer) {
    // The transition comes before the clock, so a state entered now already gets this step's
    // seconds, and `atEnd` is judged by the time reached in the step before.
    TakeTransition(layer);
    AdvanceLayer(layer, seconds);
  }
  PoseBones();
}

void Animator::BindBones() {
  if (std::exchange(m_Bound, true)) return;
  for (int layer = 0; layer < std::ssize(m_Layers); ++layer) {
    for (const AnimationState& state : Layer(layer).states) {
      // One list is added per state, in the order of the states, so a state's index also finds its
      // bones.
      std::vector<int>& bones = m_Layers[layer].boneOfTrack.emplace_back();
      for (const auto& track : state.clip.tracks) {
        bones.push_back(BoneNamed(track.bone));
        // Marks are gathered over the clips of all states. A channel that the playing clip lacks
        // is therefore written back to rest rather than left where the last clip put it.
        m_Bones[bones.back()].animated[static_cast<int>(track.channel)] = true;
      }
      for (const auto& track : state.clip.customTracks) bones.push_back(BoneNamed(track.bone));
    }
  }
}

int Animator::BoneNamed(const std::string& name) {
  const Ref<SceneObject> object = name.empty() ? Object() : Object().FindDescendant(name);
  if (!object) Log::Error("{} has no bone \"{}\"", Describe(), name);

  const auto found = std::ranges::find(m_Bones, object, &Bone::object);
  if (found != m_Bones.end()) return static_cast<int>(found - m_Bones.begin());

  // A missing bone gets an entry too, with a null object, so the indexes stay in step with the
  // tracks. `PoseBones` and `ApplyCustomTracks` skip it.
  Bone& bone = m_Bones.emplace_back(Bone{object});
  if (object) {
    const Vec3 position = object->LocalPosition();
    // Rest is whatever pose the object has when it is first bound, so it must not have been moved
    // away from its template pose by then.
    bone.rest = {position.x, position.y, object->LocalAngle(), object->LocalScale().x, object->LocalScale().y};
  }
  return static_cast<int>(m_Bones.size()) - 1;
}

void Animator::TakeTransition(int layer) {
  LayerPlayback& playback = m_Layers[layer];
  const AnimationState& state = CurrentState(layer);
  for (const AnimationTransition& way : Layer(layer).transitions) {
    // From any state, only a trigger starts the playing state over.
    const bool leavesHere = way.from.empty() ? way.to != state.name || !way.trigger.empty() : way.from == state.name;
    // The time of a looping clip keeps growing past its length, so `atEnd` holds from the end of
    // its first round onwards.
    if (!leavesHere || (way.atEnd && playback.current.time < state.clip.length)) continue;
    if (!way.trigger.empty() && !GetBool(way.trigger)) continue;
    if (!way.whenOn.empty() && !GetBool(way.whenOn)) continue;
    if (!way.whenOff.empty() && GetBool(way.whenOff)) continue;

    const int next = IndexOfState(Layer(layer), way.to);
    if (next < 0) throw std::out_of_range(fmt::format("there is no animation state \"{}\"", way.to));
    // The trigger is used up only once the other conditions hold; until then it stays set. Layers
    // share the parameters and go in order, so a lower layer can take a trigger before a higher
    // one sees it.
    if (!way.trigger.empty()) ResetTrigger(way.trigger);
    // There is room for one fading state. A transition during a blend drops the older state and
    // fades from the one that was coming in.
    playback.fading = std::exchange(playback.current, {next, 0.f});
    playback.blendLeft = playback.blendLength = way.blend;
    return;
  }
}

void Animator::AdvanceLayer(int layer, float seconds) {
  LayerPlayback& playback = m_Layers[layer];
  const AnimationState& state = CurrentState(layer);
  const float before = playback.current.time;
  const float after = playback.current.time += seconds * state.speed;
  // The old state plays on while it fades, but raises no cues.
  playback.fading.time += seconds * Layer(layer).states[playback.fading.state].speed;
  playback.blendLeft -= seconds;

  for (const auto& cue : state.clip.cues) {
    if (Passes(state.clip, cue.time, before, after)) onCue.Invoke(cue.name);
  }
}

float Animator::ClipTime(const AnimationState& state, float time) const {
  // A parameter of 0.25 on a clip of 2 seconds samples it at 0.5, whatever the playing time.
  if (!state.scrubbedBy.empty()) return GetFloat(state.scrubbedBy) * state.clip.length;
  return state.clip.loops ? Repeat(time, state.clip.length) : time;
}

void Animator::Sample(int layer, Playback playback, std::vector<Pose>& offsets) const {
  const AnimationState& state = Layer(layer).states[playback.state];
  const float time = ClipTime(state, playback.time);
  const int* bone = m_Layers[layer].boneOfTrack[playback.state].data();
  for (const auto& track : state.clip.tracks) {
    float& offset = offsets[*bone++][static_cast<int>(track.channel)];
    // With 10 from the layers below and a curve value of 3, an additive layer gives 13 and another
    // gives 3. Channels without a track keep the 10.
    offset = track.curve.Evaluate(time) + (Layer(layer).additive ? offset : 0.f);
  }
}

void Animator::ApplyCustomTracks(int layer) {
  const Playback playback = m_Layers[layer].current;
  const AnimationState& state = CurrentState(layer);
  // The bones of the custom tracks follow those of the ordinary tracks in the same list.
  const int* bone = m_Layers[layer].boneOfTrack[playback.state].data() + state.clip.tracks.size();
  for (const auto& track : state.clip.customTracks) {
    const Ref<SceneObject> object = m_Bones[*bone++].object;
    if (object) track.apply(*object, track.curve.Evaluate(ClipTime(state, playback.time)));
  }
}

void Animator::PoseBones() {
  // `Play` and `Advance` can be called before the animator is first enabled, so binding cannot be
  // left to `OnEnable`.
  BindBones();
  m_Offsets.assign(m_Bones.size(), Pose{});
  for (int layer = 0; layer < std::ssize(m_Layers); ++layer) {
    const LayerPlayback& playback = m_Layers[layer];
    const bool blending = playback.blendLeft > 0.f;
    // The fading state is laid over a copy of the layers below, which must be taken before the
    // current state writes into `m_Offsets`.
    if (blending) Sample(layer, playback.fading, m_FadingOffsets = m_Offsets);
    Sample(layer, playback.current, m_Offsets);
    for (std::size_t bone = 0; blending && bone < m_Bones.size(); ++bone) {
      for (int channel = 0; channel < kChannelCount; ++channel) {
        float& offset = m_Offsets[bone][channel];
        // The weight is the old pose's share: with 0.025 left of a 0.1 blend, a quarter of it
        // remains. A blend of 0 never gets here, so there is no division by zero.
        offset = Lerp(offset, m_FadingOffsets[bone][channel], playback.blendLeft / playback.blendLength);
      }
    }
    // Custom tracks run before the bones are written, so what they do to an animated channel of a
    // bone is overwritten below.
    ApplyCustomTracks(layer);
  }

  for (std::size_t i = 0; i < m_Bones.size(); ++i) {
    const auto& [object, rest, animated] = m_Bones[i];
    if (!object) continue;
    const auto value = [&, &rest = rest, &animated = animated](Channel which, float present) {
      const int channel = static_cast<int>(which);
      if (!animated[channel]) return present;
      const float offset = m_Offsets[i][channel];
      // Relies on the scales coming last in `Channel`. A rest scale of 2 with an offset of 0.1
      // gives 2.2, while a position of 2 gives 2.1.
      return which >= Channel::ScaleX ? rest[channel] * (1.f + offset) : rest[channel] + offset;
    };
    const Vec3 position = object->LocalPosition();
    const Vec3 scale = object->LocalScale();
    object->SetLocalPosition(Vec2(value(Channel::X, position.x), value(Channel::Y, position.y)));
    object->SetLocalAngle(value(Channel::Angle, object->LocalAngle()));
    object->SetLocalScale(Vec2(value(Channel::ScaleX, scale.x), value(Channel::ScaleY, scale.y)));
  }
}

}  // namespace driftshot
