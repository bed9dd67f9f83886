#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Services.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

/// Owns every scene object and runs the steps of their components. Reached as `Service<World>()`.
class World {
 public:
  Ref<SceneObject> NewObject(std::string name);
  /// Brings several trees to life as one: all are in place before the first creation step runs.
  void SpawnTogether(std::span<const Ref<SceneObject>> roots);

  int RootCount() const { return static_cast<int>(m_Roots.size()); }
  SceneObject& Root(int index) const { return *m_Roots[index]; }

  /// Whether objects are being destroyed because their scene, or the program, is ending.
  bool IsUnloading() const { return m_Unloading; }

  // The frame loop's part.

  void RunStarts();
  void BeginFixedStep();
  void EndFixedStep();
  void RunUpdates() { RunStep(Component::kUpdate, &Component::Update); }
  void RunLateUpdates() { RunStep(Component::kLateUpdate, &Component::LateUpdate); }
  void DestroyDoomed();
  /// Places interpolated objects that share of a step past their pose before the last step.
  void Interpolate(float stepFraction);
  void SendFocus(bool focused) { Broadcast(&Component::OnFocus, focused); }
  void SendPause(bool paused) { Broadcast(&Component::OnPause, paused); }

  /// Destroys all but the persistent objects, at once.
  void UnloadScene() { Unload(false); }
  void UnloadEverything() { Unload(true); }

 private:
  friend class Component;
  friend class SceneObject;

  struct Interpolated {
    Ref<SceneObject> object;
    Vec2 positionBefore;
    float angleBefore;
  };

  void Enlist(Component& component);
  void RunStep(Component::Step step, void (Component::*call)());
  void Broadcast(void (Component::*notice)(bool), bool value);
  void Unload(bool persistentToo);

  SceneObject::List m_Roots;
  SceneObject::List m_Unspawned;
  std::vector<Ref<Component>> m_Unstarted;
  std::vector<Ref<Component>> m_Stepped[Component::kStepCount];
  std::vector<Ref<SceneObject>> m_DoomedObjects;
  std::vector<Ref<Component>> m_DoomedComponents;
  std::vector<Interpolated> m_Interpolated;
  bool m_Unloading = false;
};

/// The first object of that name in the scene, depth first.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

/// Every component of a type in the scene, depth first.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  const World& world = Service<World>();
  for (int i = 0; i < world.RootCount(); ++i) {
    if (!world.Root(i).IsActive() && inactive == Inactive::Skip) continue;
    world.Root(i).ForEachInChildren<T>([&](T& component) { found.push_back(component); }, inactive);
  }
  return found;
}

/// The first component of a type in the scene, or an empty handle.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  const auto found = FindComponents<T>(inactive);
  return found.empty() ? Ref<T>() : found.front();
}

}  // namespace driftshot
