#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.hpp"
#include "engine/scene/Builder.hpp"

namespace driftshot {

/// Collects a scene's root objects. Their creation steps run in this order, once all are in place.
class Scene {
 public:
  Builder Add(const Builder& root);

 private:
  friend class SceneLoader;

  std::vector<Ref<SceneObject>> m_Roots;
};

/// A scene is a function that places templates.
struct SceneDefinition {
  std::string name;
  std::function<void(Scene&)> build;
};

/// Follows a load that takes its time.
class SceneLoad {
 public:
  /// Where a held load stops.
  static constexpr float kReadyProgress = 0.9f;

  /// While this is false, the old scene stays.
  bool allowActivation = true;
  float progress = 0.f;
  bool isDone = false;
};

/// Swaps scenes, always between two frames. Reached as `Service<SceneLoader>()`.
class SceneLoader {
 public:
  /// Adds a scene and returns its index, counted from 0.
  int Register(SceneDefinition scene);

  /// Changes scene before the next frame. Like `LoadAsync`, it abandons any load that has not finished.
  void Load(int index);
  /// Changes scene a frame later than `Load`, or later still if the load is held.
  std::shared_ptr<SceneLoad> LoadAsync(int index);

  /// The index of the open scene, or -1 before the first.
  int CurrentIndex() const { return m_Current; }
  std::string CurrentName() const;
  /// Throws when there is no scene of that name.
  int IndexOf(std::string_view name) const;

  /// The frame loop's part.
  void ApplyPendingLoad();

  /// The old scene's objects are gone. Passes its index.
  Event<int> onUnloaded;
  /// The new scene's creation steps have run, and its start steps have not. Passes its index.
  Event<int> onLoaded;

 private:
  void Open(int index);

  std::vector<SceneDefinition> m_Scenes;
  int m_Current = -1;
  int m_PendingIndex = -1;
  std::shared_ptr<SceneLoad> m_Pending;
};

}  // namespace driftshot
