#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Color.hpp"
#include "engine/base/Event.hpp"
#include "engine/base/Math.hpp"
#include "engine/timing/Curve.hpp"
#include "engine/timing/Ease.hpp"
#include "engine/timing/Routine.hpp"

namespace driftshot {

class SceneObject;
class TweenNode;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kLoopForever = -1;

/// Whether a tween that is killed first jumps to its end and reports completion.
enum class Finish { No, Yes };

/// A tweened value of any type, as four numbers.
class TweenValue {
 public:
  TweenValue(float value) : numbers(value) {}
  TweenValue(Vec2 value) : numbers(value, 0.f, 0.f) {}
  TweenValue(Vec3 value) : numbers(value, 0.f) {}
  TweenValue(glm::vec4 value) : numbers(value) {}
  TweenValue(Color value) : numbers(value.r, value.g, value.b, value.a) {}

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, Color>) {
      return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::is_same_v<T, int>) {
      return RoundToInt(numbers.x);
    } else if constexpr (std::is_same_v<T, float>) {
      return numbers.x;
    } else {
      return T(numbers);
    }
  }

  glm::vec4 numbers;
};

/// A handle to a running tween; harmless once that has ended. A tween reads its start value at its first update,
/// eases out-quad unless told otherwise, and ends silently with its target.
///
///     TweenScale(Object(), 1.f, 0.3f).From(0.f).Eased(Ease::OutBack).OnComplete([this] { Open(); });
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<TweenNode> node) : m_Node(node) {}

  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// Ignores the time scale.
  Tween Unscaled(bool unscaled = true) const;
  /// Moves in the frame's last phase, after the late update.
  Tween Late() const;
  /// The end value is an offset from the start.
  Tween Relative(bool relative = true) const;
  /// Starts from this value, which is applied at once.
  Tween From(TweenValue start) const;

  Tween Id(std::string_view id) const;
  /// Also ends with `owner`, and is killed by `KillTweens(owner)`. For callbacks that hold more than the target.
  Tween OwnedBy(Owner owner) const;

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnLoop(Action action) const;
  Tween OnComplete(Action action) const;

  /// Not yet killed or ended.
  bool IsActive() const;
  bool IsPlaying() const;
  void Kill(Finish finish = Finish::No) const;
  /// Jumps to the end and reports completion. An endless tween has no end and is left alone.
  void Complete() const;
  void Pause() const;
  void Play() const;
  /// Goes back to the start value and pauses.
  void Rewind() const;
  void Restart() const;

  /// `co_await tween` waits until it no longer plays.
  Wait operator co_await() const;

 protected:
  friend class Sequence;

  Ref<TweenNode> m_Node;
};

/// Tweens, pauses and calls on one timeline. A tween that is added belongs to the sequence, and runs on its clock.
class Sequence : public Tween {
 public:
  /// An empty handle, for a field.
  Sequence() = default;
  /// A new, empty sequence that starts with the next update.
  explicit Sequence(Owner owner);

  Sequence Append(Tween tween) const;
  /// Starts together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float at, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float at, Action action) const;
};

/// A call after a delay that can be given an id and killed like any tween. In game time, unless `Unscaled`.
Tween DelayedCall(Owner owner, float seconds, Action action);

void KillTweens(std::string_view id, Finish finish = Finish::No);
/// Kills the tweens whose target or owner this is.
void KillTweens(Owner targetOrOwner, Finish finish = Finish::No);
bool IsTweening(std::string_view id);
bool IsTweening(Owner targetOrOwner);
void RewindTweens(std::string_view id);
void RestartTweens(std::string_view id);

/// How a tween reads and writes what it moves.
struct TweenedProperty {
  Owner target;
  std::function<TweenValue()> get;
  std::function<void(TweenValue)> set;
};

/// A property of `target` from a getter and a setter of float, Vec2, Vec3 or Color.
template <class Get, class Set>
TweenedProperty PropertyOf(Owner target, Get get, Set set) {
  return {target, get, [set](TweenValue value) { set(value.As<decltype(get())>()); }};
}

Tween TweenTo(TweenedProperty property, TweenValue end, float duration);

/// Hands `set` the values from `from` to `to`: int, float, Vec2, Vec3 or Color.
template <class T, class Set>
Tween TweenNumber(Owner owner, T from, T to, float duration, Set set) {
  return TweenTo({owner, [from] { return TweenValue(from); }, [set](TweenValue value) { set(value.As<T>()); }}, to,
                 duration);
}

/// Kicks a property by `amount` and lets it spring back. `vibrato` is swings a second; `elasticity` is how far,
/// from 0 to 1, it swings to the other side.
Tween Punch(TweenedProperty property, TweenValue amount, float duration, int vibrato = 10, float elasticity = 1.f);
/// Jolts a property about, ever less, and leaves it as it was.
Tween Shake(TweenedProperty property, TweenValue strength, float duration, int vibrato = 10);

// The pose of a scene object, which is these tweens' target. A Vec2 leaves z alone.

Tween TweenPosition(Ref<SceneObject> object, Vec3 end, float duration);
Tween TweenPosition(Ref<SceneObject> object, Vec2 end, float duration);
Tween TweenX(Ref<SceneObject> object, float end, float duration);
Tween TweenY(Ref<SceneObject> object, float end, float duration);
Tween TweenLocalPosition(Ref<SceneObject> object, Vec3 end, float duration);
Tween TweenLocalPosition(Ref<SceneObject> object, Vec2 end, float duration);
Tween TweenLocalX(Ref<SceneObject> object, float end, float duration);
Tween TweenLocalY(Ref<SceneObject> object, float end, float duration);
Tween TweenScale(Ref<SceneObject> object, Vec3 end, float duration);
Tween TweenScale(Ref<SceneObject> object, float end, float duration);
Tween TweenScaleY(Ref<SceneObject> object, float end, float duration);
/// Angles run as plain numbers, so 0 to 720 is two turns.
Tween TweenAngle(Ref<SceneObject> object, float end, float duration);
Tween TweenLocalAngle(Ref<SceneObject> object, float end, float duration);

Tween PunchScale(Ref<SceneObject> object, TweenValue amount, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchPosition(Ref<SceneObject> object, Vec2 amount, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchAngle(Ref<SceneObject> object, float amount, float duration, int vibrato = 10, float elasticity = 1.f);
Tween ShakeAngle(Ref<SceneObject> object, float strength, float duration, int vibrato = 10);

}  // namespace driftshot
