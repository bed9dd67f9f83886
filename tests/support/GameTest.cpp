/*
 * Starts the whole game inside a test and steers it to a scene, with one start-up path for the
 * first run and for a restart. The save folder belongs to the test, so it carries over between
 * runs.
 */
#include "support/GameTest.hpp"

#include "data/daily/DailyRewardsManager.hpp"
#include "engine/host/Screen.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/World.hpp"
#include "engine/timing/WallClock.hpp"
#include "scenes/Game.hpp"

namespace driftshot {

GameTest::GameTest() { Start(); }

void GameTest::Start() {
  // The constructor of InterfaceTest has already spawned a camera and a canvas, which are cleared
  // away before the game starts.
  Service<World>().UnloadEverything();
  Screen::SetSize(kReferenceCanvasSize);
  Store().Open(m_SaveFolder.Path());
  StartGame();
  RunFrames();
}

void GameTest::Restart() {
  const DateTime now = WallClock::Now();
  ShutDownEngine();
  Random::Seed(1);
  WallClock::Set(now);
  Start();
}

void GameTest::SkipTo(Scenes scene) {
  Player().UserVars.TutorialFinished = true;
  DailyRewardsManager::Instance().InitialiseManager({});  // Or the calendar would open over the home screen.
  LoadSceneManager::Instance().ChangeScene(scene, false, false);
  RunFrames(2);
  RunUntil(scene);
}

void GameTest::RunUntil(Scenes scene) {
  constexpr int kPatienceInFrames = 1200;
  for (int frame = 0; Service<SceneLoader>().CurrentIndex() != static_cast<int>(scene); ++frame) {
    // 1200 frames are 20 seconds of game time. A throw ends the whole test, where a failed ASSERT
    // would only leave this helper.
    if (frame == kPatienceInFrames) throw std::runtime_error("The scene did not open");
    RunFrames();
  }
  RunFrames();
}

void GameTest::Tap(std::string_view name) { Tap(PixelOf(*FindObject(name))); }

void GameTest::PressBack() {
  Send({.kind = InputEvent::Kind::KeyPress, .key = Key::Escape});
  Send({.kind = InputEvent::Kind::KeyRelease, .key = Key::Escape});
}

}  // namespace driftshot
