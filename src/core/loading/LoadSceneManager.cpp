/*
 * Changes scenes either directly or by way of the loading scene, which learns its destination from
 * `m_SceneID`.
 */
#include "core/loading/LoadSceneManager.hpp"

#include "engine/scene/SceneLoader.hpp"

namespace driftshot {

void LoadSceneManager::ChangeScene(Scenes sceneToGo, bool savePreviousScene, bool loadWithLoadingScreen) {
  SceneLoader& loader = Service<SceneLoader>();
  if (!loadWithLoadingScreen) {
    loader.LoadAsync(static_cast<int>(sceneToGo));
    m_CurrentScene = sceneToGo;
    return;
  }

  // Has to precede the assignment of `Loading` below, or that would be recorded as previous.
  if (savePreviousScene) m_PreviousScene = m_CurrentScene;
  m_SceneID = static_cast<int>(sceneToGo);
  m_CurrentScene = Scenes::Loading;
  loader.Load(static_cast<int>(Scenes::Loading));
}

}  // namespace driftshot
