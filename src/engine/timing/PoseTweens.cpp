/*
 * Makes tweens that move, turn and scale a scene object. Most functions pick a getter and setter
 * pair, narrow it through Axes to the components they may touch, and hand the resulting property
 * to TweenTo, Punch or Shake. The world angle is a single number with its own accessors, so it
 * goes to PropertyOf directly. Punches and shakes work on the local pose.
 */
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {
namespace {

using Object = Ref<SceneObject>;

/// A vector of the pose, by its getter and setter.
struct PoseVector {
  // Pointers to members, so that one Axes serves each of the vectors below, whatever the object.
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr PoseVector kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr PoseVector kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr PoseVector kLocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
constexpr PoseVector kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// `count` axes of a vector from `first` on. The others stay free for something else to move.
TweenedProperty Axes(Object object, PoseVector vector, int first, int count) {
  // Both lambdas hold copies of the object reference and the pair, so they can be called after
  // Axes has returned.
  const auto get = [=] {
    const Vec3 whole = (*object.*vector.get)();
    Vec3 part(0.f);
    // The chosen axes move to the front: for Z, `first` is 2 and `count` is 1, so part[0] is
    // whole[2] and the rest stay 0. `first + count` must not pass 3.
    for (int i = 0; i < count; ++i) part[i] = whole[first + i];
    return part;
  };
  return PropertyOf(object, get, [=](Vec3 part) {
    // Read anew at each write. A vector kept from the start would make a tween of y put back an
    // old x each time, undoing whatever else moves it.
    Vec3 whole = (*object.*vector.get)();
    for (int i = 0; i < count; ++i) whole[first + i] = part[i];
    (*object.*vector.set)(whole);
  });
}

TweenedProperty XYZ(Object object, PoseVector vector) { return Axes(object, vector, 0, 3); }
TweenedProperty XY(Object object, PoseVector vector) { return Axes(object, vector, 0, 2); }
TweenedProperty X(Object object, PoseVector vector) { return Axes(object, vector, 0, 1); }
TweenedProperty Y(Object object, PoseVector vector) { return Axes(object, vector, 1, 1); }
TweenedProperty Z(Object object, PoseVector vector) { return Axes(object, vector, 2, 1); }

}  // namespace

Tween TweenPosition(Object object, Vec3 end, float duration) { return TweenTo(XYZ(object, kPosition), end, duration); }
// Leaves z as it is, unlike the Vec3 form.
Tween TweenPosition(Object object, Vec2 end, float duration) { return TweenTo(XY(object, kPosition), end, duration); }
Tween TweenX(Object object, float end, float duration) { return TweenTo(X(object, kPosition), end, duration); }
Tween TweenY(Object object, float end, float duration) { return TweenTo(Y(object, kPosition), end, duration); }

Tween TweenLocalPosition(Object object, Vec3 end, float duration) {
  return TweenTo(XYZ(object, kLocalPosition), end, duration);
}
Tween TweenLocalPosition(Object object, Vec2 end, float duration) {
  return TweenTo(XY(object, kLocalPosition), end, duration);
}
Tween TweenLocalX(Object object, float end, float duration) {
  return TweenTo(X(object, kLocalPosition), end, duration);
}
Tween TweenLocalY(Object object, float end, float duration) {
  return TweenTo(Y(object, kLocalPosition), end, duration);
}

Tween TweenScale(Object object, Vec3 end, float duration) { return TweenTo(XYZ(object, kScale), end, duration); }
// The one number goes to all three axes: 2 becomes (2, 2, 2).
Tween TweenScale(Object object, float end, float duration) { return TweenScale(object, Vec3(end), duration); }
Tween TweenScaleY(Object object, float end, float duration) { return TweenTo(Y(object, kScale), end, duration); }

Tween TweenAngle(Object object, float end, float duration) {
  const auto get = [=] { return object->Angle(); };
  return TweenTo(PropertyOf(object, get, [=](float angle) { object->SetAngle(angle); }), end, duration);
}

Tween TweenLocalAngle(Object object, float end, float duration) {
  // Turns about z alone; the x and y angles are written back as they were read.
  return TweenTo(Z(object, kLocalEuler), end, duration);
}

Tween PunchScale(Object object, TweenValue amount, float duration, int vibrato, float elasticity) {
  return Punch(XYZ(object, kScale), amount, duration, vibrato, elasticity);
}

Tween PunchPosition(Object object, Vec2 amount, float duration, int vibrato, float elasticity) {
  return Punch(XY(object, kLocalPosition), amount, duration, vibrato, elasticity);
}

Tween PunchAngle(Object object, float amount, float duration, int vibrato, float elasticity) {
  return Punch(Z(object, kLocalEuler), amount, duration, vibrato, elasticity);
}

Tween ShakeAngle(Object object, float strength, float duration, int vibrato) {
  // Drives the same number as PunchAngle and TweenLocalAngle, and each write replaces it, so two
  // of these running on one object would overwrite each other.
  return Shake(Z(object, kLocalEuler), strength, duration, vibrato);
}

}  // namespace driftshot
