/*
 * Starts the game by setting up what the scenes share, namely the services, sorting layers and
 * layer contacts, and only then registering the scene builders and loading the first scene.
 */
#include "scenes/Game.hpp"

#include "core/Layers.hpp"
#include "core/loading/LoadSceneManager.hpp"
#include "core/singletons/Provided.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "scenes/battle/BattleScene.hpp"
#include "scenes/home/HomeScene.hpp"
#include "scenes/loading/LoadingScene.hpp"
#include "tutorial/MainTutorialManager.hpp"
#include "windows/rewards/RewardWindowOpener.hpp"

namespace driftshot {

void ProvideUpwardServices() {
  // Functions are handed over instead of objects, so neither manager is fetched by this code
  // itself.
  Provide<MatchLessons>([]() -> MatchLessons& { return MainTutorialManager::Instance(); });
  Provide<RewardWindows>([]() -> RewardWindows& { return Service<RewardWindowOpener>(); });
}

void StartGame() {
  ProvideUpwardServices();
  SortingLayer::Define({SortingLayers::kBackToFront.begin(), SortingLayers::kBackToFront.end()});
  DefineLayerContacts();

  // In the order of `Scenes`.
  SceneLoader& loader = Service<SceneLoader>();
  loader.Register({"Loading", BuildLoadingScene});
  loader.Register({"MainMenu", BuildHomeScene});
  loader.Register({"PlayerVSAI", BuildBattleScene});
  // The enum's value is the index, so a builder registered out of turn would open under another
  // scene's number.
  loader.Load(static_cast<int>(Scenes::Loading));
}

}  // namespace driftshot
