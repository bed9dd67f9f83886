/*
 * Runs the life of objects and components, from the unspawned list through spawning, starts and
 * steps to removal. Enlist puts components on the lists that RunStarts and RunStep walk, and
 * handles that have gone empty are skipped. Each fixed step is bracketed by BeginFixedStep and
 * EndFixedStep, whose measurements Interpolate turns into drawing corrections. Destruction is
 * queued, and DestroyDoomed works it off in rounds until nothing new is doomed.
 */
#include "engine/scene/World.hpp"

namespace driftshot {

Ref<SceneObject> World::NewObject(std::string name) {
  return m_Unspawned.emplace_back(std::make_unique<SceneObject>(std::move(name))).get();
}

void World::SpawnTogether(std::span<const Ref<SceneObject>> roots) {
  std::vector<Ref<Component>> woken;
  for (const Ref<SceneObject>& root : roots) {
    root->Relink(nullptr, Keep::LocalPose);
    root->UpdateActiveFlags(woken);
  }
  // Waking waits until every root is linked and flagged, so that a component woken early already
  // finds the other trees in the scene.
  for (const Ref<Component>& component : woken) component->RefreshState();
}

void World::Enlist(Component& component) {
  // A component may land here twice, if it is enlisted again before it starts; the exchange of
  // m_Started in RunStarts keeps OnStart to one call.
  if (!component.m_Started) m_Unstarted.push_back(component);
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (component.m_Wants[step] && !std::exchange(component.m_Listed[step], true)) m_Stepped[step].push_back(component);
  }
}

void World::RunStarts() {
  // By index, here and below: callbacks add to the lists that are being walked.
  for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
    Component* component = m_Unstarted[i].Get();
    // One that is not running drops off the list unstarted. Its m_Started stays false, so Enlist
    // will add it again.
    if (!component || !component->m_Running || std::exchange(component->m_Started, true)) continue;
    Contain(component, [&] { component->OnStart(); });
  }
  m_Unstarted.clear();
}

void World::RunStep(Component::Step step, void (Component::*call)()) {
  RunStarts();
  auto& listed = m_Stepped[step];
  for (std::size_t i = 0; i < listed.size(); ++i) {
    // A copy of the handle, not a reference: the call may add to this list and move its elements.
    const Ref<Component> component = listed[i];
    if (component && component->m_Running && component->m_Started) Contain(component, [&] { (*component.*call)(); });
  }
  std::erase_if(listed, [step](const Ref<Component>& component) {
    if (!component) return true;
    // The flag has to match the list, because Enlist adds a component only while it is false.
    component->m_Listed[step] = component->m_Running && component->m_Wants[step];
    return !component->m_Listed[step];
  });
}

void World::BeginFixedStep() {
  for (auto& [object, position, angle] : m_Interpolated) {
    if (!object) continue;
    position = object->Position2D();
    angle = object->Angle();
  }
  RunStep(Component::kFixedUpdate, &Component::FixedUpdate);
}

void World::EndFixedStep() {
  for (const auto& [object, position, angle] : m_Interpolated) {
    if (!object) continue;
    object->m_StepMotion->travel = object->Position2D() - position;
    object->m_StepMotion->turn = DeltaAngle(angle, object->Angle());
  }
}

void World::Interpolate(float stepFraction) {
  std::erase_if(m_Interpolated, [](const Interpolated& entry) { return !entry.object; });
  // How far to step back from the newest pose: at a fraction of 0.25 this is -0.75, so an object
  // that travelled 4 is drawn 3 behind.
  const float back = stepFraction - 1.f;
  for (const Interpolated& entry : m_Interpolated) {
    auto& [travel, turn, correction] = *entry.object->m_StepMotion;
    const Vec2 centre = entry.object->Position2D();
    const Vec2 axis = DirectionAt(turn * back);
    correction = {axis, {-axis.y, axis.x}};
    // Chosen so that the correction takes the object's centre to centre + travel * back, which
    // makes the turn pivot on the object and not on the world's origin.
    correction.origin = centre + travel * back - correction.Vector(centre);
  }
}

void World::DestroyDoomed() {
  while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
    // The queues are taken over whole, so that anything doomed during the goodbyes lands in fresh
    // ones and gets its own round.
    const auto components = std::exchange(m_DoomedComponents, {});
    const auto objects = std::exchange(m_DoomedObjects, {});

    // Everything says its goodbyes before anything goes, so that what dies together can still reach each other.
    for (const auto& component : components) {
      if (component) component->End();
    }
    for (const auto& object : objects) {
      if (object) object->EndComponents();
    }
    for (const auto& component : components) {
      if (!component) continue;
      auto& siblings = component->m_Object->m_Components;
      siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
    }
    for (const auto& object : objects) {
      // Removing a parent takes its children with it, so a child that was queued as well may be
      // gone by now.
      if (!object) continue;
      object->EndComponents();  // Of any that were added during the goodbyes.
      // The owning pointer that Detach returns is dropped, and this deletes the object and all
      // below it.
      object->Detach();
    }
  }
  m_Unspawned.clear();
}

void World::Broadcast(void (Component::*notice)(bool), bool value) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    if (component->m_Running) Contain(component, [&] { (*component.*notice)(value); });
  }
}

void World::Unload(bool persistentToo) {
  m_Unloading = true;
  const auto leaves = [&](const auto& root) { return persistentToo || !root->m_Persistent; };
  // A goodbye may spawn something, which must not stray into the next scene.
  do {
    for (const auto& root : m_Roots) {
      // Destroy only queues, so m_Roots does not change during this walk.
      if (leaves(root)) root->Destroy();
    }
    DestroyDoomed();
  } while (std::ranges::any_of(m_Roots, leaves));
  m_Unloading = false;
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
  const World& world = Service<World>();
  for (int i = 0; i < world.RootCount(); ++i) {
    // The root is tested here because FindDescendant does not test the object it starts from.
    if (!world.Root(i).IsActive() && inactive == Inactive::Skip) continue;
    if (const auto found = world.Root(i).FindDescendant(name, inactive)) return found;
  }
  return {};
}

}  // namespace driftshot
