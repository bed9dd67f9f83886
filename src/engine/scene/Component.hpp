#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Event.hpp"
#include "engine/base/Ref.hpp"
#include "engine/timing/Routine.hpp"

namespace driftshot {

class Drawable;
class SceneObject;

/// One part of a scene object: a picture, a collider, a behaviour. Include Behaviour.hpp to write one.
///
/// A component is constructed without its object. Its life then runs: `OnCreate` when the object first becomes
/// active, `OnEnable`, `OnStart` before its first step, the steps of each frame, `OnDisable`, `OnDestroy`.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *m_Object; }

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return m_Running; }

  /// Takes this component, not its object, away at the end of the frame.
  void Remove();

  /// Runs a routine to its first wait, and on until it ends or the object is deactivated.
  /// On an inactive object it does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls `action` after that much game time, also if the object is inactive by then. See `CancelCalls`.
  RoutineHandle After(float seconds, Action action, std::string_view name = {});

  std::string Describe() const override;

  /// Spares drawing a `dynamic_cast` of every component in every frame.
  virtual Drawable* AsDrawable() { return nullptr; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only called if `OnCreate` was. The object and its children are still whole.
  virtual void OnDestroy() {}

  /// The window gained or lost the keyboard.
  virtual void OnFocus(bool /*focused*/) {}
  /// The window was minimised or came back.
  virtual void OnPause(bool /*paused*/) {}

  /// Called on a clone's component, before `OnCreate`, to take over what should differ from the template.
  virtual void OnCloned(const Component& /*original*/) {}

  // These also reach components that are not running, and those of a template that is still being built.

  /// The component has just been put on its object.
  virtual void OnAttached() {}
  /// The object got another parent, keeping either its place in the world or its local pose.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}
  /// A child came, went or changed its place in the order.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}
  /// The world pose has changed since it was last read. Only after `WatchMoves`; must not read the pose itself.
  virtual void OnMoved() {}

  void WatchMoves();

 private:
  friend class SceneObject;
  friend class Template;
  friend class World;

  enum Step : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

  // The steps of a frame. One that is not overridden strikes itself off the first time that it runs.
  virtual void FixedUpdate() { m_Wants[kFixedUpdate] = false; }
  virtual void Update() { m_Wants[kUpdate] = false; }
  virtual void LateUpdate() { m_Wants[kLateUpdate] = false; }

  /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the flags now call for.
  void RefreshState();
  void End();

  SceneObject* m_Object = nullptr;
  bool m_Enabled = true;
  bool m_Created = false;
  bool m_Running = false;
  bool m_Started = false;
  bool m_Ended = false;
  bool m_HasRoutines = false;
  bool m_Wants[kStepCount] = {true, true, true};
  bool m_Listed[kStepCount] = {};
};

}  // namespace driftshot
