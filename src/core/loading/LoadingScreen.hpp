#pragma once

#include <memory>

#include "core/loading/LoadSceneManager.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;
class SceneLoad;

/// Chooses the next scene, loads it, and holds it back until the bar has filled.
class LoadingScreen : public Component {
 public:
  void StartLoad() { StartRoutine(LoadProcess()); }
  void StartScreenLoading() { StartLoad(); }

  /// The index of the battle if it was asked for or the tutorial is still to be played, else that of the home scene.
  static int DecideScene();

  Ref<Image> loadBar;
  Ref<Label> percentText_UI;
  /// The seconds that the bar takes.
  float fakeSpeed = 4.f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneLoaded(Scenes scene);

  Routine LoadProcess();
  void StartBar();

  std::shared_ptr<SceneLoad> asyncLoad;
  int sceneIndex = 0;
};

}  // namespace driftshot
