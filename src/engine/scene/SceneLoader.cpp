/*
 * Keeps a table of scenes and swaps the open one in two stages. A request only stores an index and
 * a shared SceneLoad; ApplyPendingLoad later carries it out. Open then clears the old objects from
 * World, builds and wakes the new roots together, and runs their start steps last.
 */
#include "engine/scene/SceneLoader.hpp"

#include <fmt/core.h>

#include "engine/scene/World.hpp"

namespace driftshot {

Builder Scene::Add(const Builder& root) {
  m_Roots.push_back(root.Object());
  return root;
}

int SceneLoader::Register(SceneDefinition scene) {
  m_Scenes.push_back(std::move(scene));
  return static_cast<int>(m_Scenes.size()) - 1;
}

void SceneLoader::Load(int index) { LoadAsync(index)->progress = SceneLoad::kReadyProgress; }

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(int index) {
  if (index < 0 || index >= std::ssize(m_Scenes)) throw std::out_of_range(fmt::format("there is no scene {}", index));
  m_PendingIndex = index;
  return m_Pending = std::make_shared<SceneLoad>();
}

std::string SceneLoader::CurrentName() const { return m_Current < 0 ? "" : m_Scenes[m_Current].name; }

int SceneLoader::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(m_Scenes, name, &SceneDefinition::name);
  if (found == m_Scenes.end()) throw std::out_of_range(fmt::format("there is no scene \"{}\"", name));
  return static_cast<int>(found - m_Scenes.begin());
}

void SceneLoader::ApplyPendingLoad() {
  if (!m_Pending) return;
  // The exchange yields the progress from before this call: a LoadAsync load goes from 0 to 0.9
  // and waits for the next call, while Load has already set 0.9 and passes at once.
  const bool wasReady = std::exchange(m_Pending->progress, SceneLoad::kReadyProgress) >= SceneLoad::kReadyProgress;
  if (!wasReady || !m_Pending->allowActivation) return;

  // The slot is emptied before Open, so that a load requested by a build function or an event
  // handler stays pending instead of being wiped.
  const auto load = std::exchange(m_Pending, nullptr);
  load->progress = 1.f;
  load->isDone = true;
  Open(m_PendingIndex);
}

void SceneLoader::Open(int index) {
  World& world = Service<World>();
  if (m_Current >= 0) {
    world.UnloadScene();
    Contain({}, [&] { onUnloaded.Invoke(m_Current); });
  }

  m_Current = index;
  Scene scene;
  Contain({}, [&] { m_Scenes[index].build(scene); });
  world.SpawnTogether(scene.m_Roots);
  Contain({}, [&] { onLoaded.Invoke(index); });
  world.RunStarts();
}

}  // namespace driftshot
