/*
 * Places the player in a world, checks that place, and returns to the home screen as if from a
 * battle. The commands that change something first wait for the game's data, while expect-world
 * compares at once.
 */
#include "core/GameManager.hpp"
#include "data/player/WorldMapManager.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

void WaitForData(Playtester& tester) {
  // Existence is tested first, so Instance() is not asked before there is a manager. InitComplete
  // is needed too, as the manager can exist before it is set.
  tester.WaitUntil("the game to start", [] { return GameManager::Existing() && GameManager::Instance().InitComplete; });
}

void SetWorld(Playtester& tester, const Arguments& arguments) {
  WaitForData(tester);
  WorldMapManager::Instance().SetCurrentStage(arguments.Integer(0));
  WorldMapManager::Instance().SetAcquiredWin(arguments.Integer(1));
}

void ExpectWorld(Playtester&, const Arguments& arguments) {
  const WorldMapManager& map = WorldMapManager::Instance();
  if (map.CurrentStage() == arguments.Integer(0) && map.AcquiredWin() == arguments.Integer(1)) return;
  throw PlaytestFailure(fmt::format("The player is in world {} with {} wins", map.CurrentStage(), map.AcquiredWin()));
}

/// As after a battle, when the daily reward is not offered.
void ComeHome(Playtester& tester, const Arguments&) {
  WaitForData(tester);
  // Set before skip-to runs, so the scene change starts with the battle already noted as the
  // previous scene.
  LoadSceneManager::Instance().SetPreviousScene(Scenes::PlayerVSAI);
  tester.Run("skip-to MainMenu");
}

const ScriptCommand kCommands[] = {
    {"set-world STAGE WINS", "puts the player in that world, counted from 1", SetWorld},
    {"expect-world STAGE WINS", "fails unless the player is in that world with those wins", ExpectWorld},
    {"come-home", "goes to the home screen as from a battle, so that no daily reward opens", ComeHome},
};

}  // namespace

}  // namespace driftshot
