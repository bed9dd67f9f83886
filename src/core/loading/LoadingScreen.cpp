/*
 * Takes the game from the loading scene to the next one. The scene-loaded event starts a routine
 * that picks a scene and loads it in the background with activation held back. When that load is
 * ready, a tween fills the bar over a fixed time, and only its completion lets the scene activate.
 */
#include "core/loading/LoadingScreen.hpp"

#include <fmt/core.h>

#include "core/GameManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void LoadingScreen::OnCreate() {
  loadBar->SetFillAmount(0.f);
  percentText_UI->SetText("00%");
}

void LoadingScreen::OnEnable() { GameManager::OnGameManagerSceneLoaded().Add(this, &LoadingScreen::OnSceneLoaded); }

void LoadingScreen::OnDisable() {
  GameManager::OnGameManagerSceneLoaded().RemoveAll(this);
  // The bar's tween is owned by this component and its callbacks use the members, so it must not
  // outlive the screen.
  KillTweens(this);
}

void LoadingScreen::OnSceneLoaded(Scenes scene) {
  if (scene != Scenes::Loading) return;
  SoundManager::Instance().StopMusic();
  StartLoad();
}

int LoadingScreen::DecideScene() {
  constexpr int kHome = static_cast<int>(Scenes::MainMenu);
  constexpr int kBattle = static_cast<int>(Scenes::PlayerVSAI);

  // Only an id above 1, the main menu's, asks for battle outright. Ids 0 and 1 both depend on the
  // tutorial: with it unfinished and not skipped, 1 still becomes 2, the battle.
  if (LoadSceneManager::Instance().ReturnSceneIdInt() > kHome) return kBattle;
  const GameManager& game = GameManager::Instance();
  return game.Player->UserVars.TutorialFinished || game.GameConstants.Tutorial.SkipTutorial ? kHome : kBattle;
}

Routine LoadingScreen::LoadProcess() {
  sceneIndex = DecideScene();
  asyncLoad = Service<SceneLoader>().LoadAsync(sceneIndex);
  asyncLoad->allowActivation = false;

  // This takes a frame or two, which the bar sits out so that it never has to jump back.
  while (asyncLoad->progress < SceneLoad::kReadyProgress) co_await NextFrame();
  if (asyncLoad->isDone) co_return;

  LoadSceneManager::Instance().SetCurrentScene(static_cast<Scenes>(sceneIndex));
  StartBar();
}

void LoadingScreen::StartBar() {
  TweenFill(loadBar, 1.f, fakeSpeed)
      .From(0.f)
      .OwnedBy(this)
      .OnUpdate([this] { percentText_UI->SetText(fmt::format("{:.0f}%", loadBar->FillAmount() * 100.f)); })
      .OnComplete([this] { asyncLoad->allowActivation = true; });
}

}  // namespace driftshot
