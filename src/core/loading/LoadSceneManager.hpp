#pragma once

#include "core/singletons/Singleton.hpp"

namespace driftshot {

/// Changes scenes, and remembers where the game is, was and is going.
class LoadSceneManager : public Singleton<LoadSceneManager> {
 public:
  /// Each value is also its scene's index.
  enum class Scenes { Loading, MainMenu, PlayerVSAI };

  /// The one way to another scene. Only a change through the loading screen can record the previous scene.
  void ChangeScene(Scenes sceneToGo, bool savePreviousScene, bool loadWithLoadingScreen);

  /// The scene that the game regards as current: a new one counts from the moment that it is asked for.
  Scenes ReturnCurrentScene() const { return m_CurrentScene; }
  Scenes ReturnSceneIdEnum() const { return m_CurrentScene; }
  void SetCurrentScene(Scenes scene) { m_CurrentScene = scene; }

  Scenes ReturnPreviousScene() const { return m_PreviousScene; }
  void SetPreviousScene(Scenes scene) { m_PreviousScene = scene; }

  /// Where the loading screen was asked to go.
  int ReturnSceneIdInt() const { return m_SceneID; }
  void InitSceneID() { m_SceneID = 0; }

 private:
  Scenes m_CurrentScene = Scenes::Loading;
  Scenes m_PreviousScene = Scenes::Loading;
  int m_SceneID = 0;
};

using Scenes = LoadSceneManager::Scenes;

}  // namespace driftshot
