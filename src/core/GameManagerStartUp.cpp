/*
 * Starts the game once and then sets up each scene as it loads. `OnStart` drops a duplicate
 * through `AwakeInit`; the survivor runs `GameInitiazation`, which ends by subscribing to the
 * scene loader. From then on a load reaches `DelayedStartForNewScene`, which picks the set-up by
 * the current scene. A pause during the loading scene runs `GameInitiazation` again, so its steps
 * must bear repeating.
 */
#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/events/EventManagerScriptable.hpp"
#include "core/loading/LoadingScreen.hpp"
#include "core/menus/UiManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "engine/host/FramePacer.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

/// Shorter than the loading bar, so that the repeated start-up still finds the loading scene.
constexpr float kResetDelay = 2.f;
constexpr int kTargetFrameRate = 60;

}  // namespace

void GameManager::OnStart() {
  if (!AwakeInit()) return;
  // The first scene was loaded before anybody listened.
  for (const auto& screen : FindComponents<LoadingScreen>()) screen->StartLoad();
}

bool GameManager::AwakeInit() {
  if (Existing() && Existing().Get() != this) {
    Object().Destroy();
    return false;
  }
  // Stored ahead of the start-up steps, because code they reach may call `Instance()`, which
  // throws until then.
  StoredInstance<GameManager>() = this;
  Service<FramePacer>().SetTargetFrameRate(kTargetFrameRate);
  GameServiceClr = Object().Get<GameServiceController>();
  GameInitiazation();
  return true;
}

void GameManager::GameInitiazation() {
  EventManagerScriptable->InitializeDictionary();
  DataController->InitData();
  Object().MakePersistent();
  InitManagers();
}

void GameManager::InitManagers() {
  SoundManager->Initialize();
  RunIfSet(StartUp.makeManagers);
  SetState(GameState::Loading);
  UiManager::Instance().InitLoadingMenu();

  Event<int>& sceneLoaded = Service<SceneLoader>().onLoaded;
  // Start-up can run more than once. Without the removal, one restart would leave two
  // subscriptions, and each load would set its scene up twice.
  sceneLoaded.RemoveAll(this);
  sceneLoaded.Add(this, &GameManager::OnSceneLoaded);
}

void GameManager::OnApplicationPauseLoadiningScene(bool paused) {
  const bool loading = LoadSceneManager::Instance().ReturnCurrentScene() == Scenes::Loading;
  // Acts on the way into a pause, not on the way out, and the last check keeps a duplicate from
  // restarting the game.
  if (paused && loading && Existing().Get() == this) ResetInitialization();
}

void GameManager::ResetInitialization() {
  // Pending work goes first, so that restarts do not pile up: after pauses at 0 and 1 seconds, the
  // start-up due at 2 is dropped and only the one due at 3 remains.
  StopAllRoutines();
  CancelCalls(this);
  LoadSceneManager::Instance().ChangeScene(Scenes::Loading, false, true);
  After(kResetDelay, [this] { GameInitiazation(); });
}

void GameManager::OnSceneLoaded(int /*sceneIndex*/) {
  // A battle can be left while one of its panels has stopped the clock.
  Time::SetScale(1.f);
  StartTask(this, DelayedStartForNewScene());
}

Routine GameManager::DelayedStartForNewScene() {
  co_await LastPhase();

  // Asked for after the wait, and taken from the scene manager rather than from the loaded index,
  // which `OnSceneLoaded` ignores.
  const Scenes scene = LoadSceneManager::Instance().ReturnCurrentScene();
  switch (scene) {
    case Scenes::Loading:
      SetState(GameState::Loading);
      UiManager::Instance().InitLoadingMenu();
      break;
    case Scenes::MainMenu: SetUpHomeScene(); break;
    case Scenes::PlayerVSAI: SetUpBattleScene(); break;
  }
  // Comes last, so that listeners find the state and the scene's own set-up step already done.
  OnGameManagerSceneLoaded().Invoke(scene);
}

void GameManager::SetUpHomeScene() {
  SetState(GameState::HomeScreen);
  RunIfSet(StartUp.setUpHomeScene);
}

void GameManager::SetUpBattleScene() {
  SetState(GameState::PlayerVSAI);
  RunIfSet(StartUp.setUpBattleScene);
}

}  // namespace driftshot
