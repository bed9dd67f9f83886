#pragma once

#include <string_view>
#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "support/InterfaceTest.hpp"

namespace driftshot {

/// The real game, with a real save file. A test begins with a new player at the start of the loading screen.
class GameTest : public InterfaceTest {
 protected:
  GameTest();
  ~GameTest() override { ShutDownEngine(); }

  /// Goes straight to a scene, as a player who has finished the tutorial, and lets it be set up.
  static void SkipTo(Scenes scene);
  /// Runs until the game has got to a scene by itself, and has set it up.
  static void RunUntil(Scenes scene);
  /// Ends the run, and starts another from the same save file.
  void Restart();

  using InterfaceTest::Tap;
  /// Taps the active object of that name.
  static void Tap(std::string_view name);
  static void PressBack();

  static GameManager& Game() { return GameManager::Instance(); }
  static PlayerDataSO& Player() { return *Game().Player; }
  static const TemplateList& Templates() { return *Game().Templates; }
  static PopUpManager& PopUps() { return PopUpManager::Instance(); }
  static KeyValueStore& Store() { return Service<KeyValueStore>(); }

 private:
  void Start();

  TemporaryFolder m_SaveFolder;
};

}  // namespace driftshot
