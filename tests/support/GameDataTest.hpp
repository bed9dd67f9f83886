#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/WallClock.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {

/// A game manager that has been through its start-up, as a new player's, with the shipped tables, a real save file and
/// no screens.
class GameDataTest : public EngineTest {
 protected:
  GameDataTest();
  ~GameDataTest() override { ShutDownEngine(); }

  /// Ends the run, and starts another from the same save file, that much later. As in the game, only what was already
  /// written to the store survives.
  void Restart(TimeSpan later = {});
  /// Restarts after a bit of the text of each of these rows was flipped in both save files, as a failing disk would.
  void RestartDamagingInBothFiles(const std::vector<std::string>& keys);

  static PlayerDataSO& Player() { return Locate::Player(); }
  static GameServiceController& Services() { return Locate::Services(); }
  static DataController& Data() { return Locate::Data(); }
  static KeyValueStore& Store() { return Service<KeyValueStore>(); }

  /// How many of an item the player has.
  static int Owned(std::string_view itemId);

  /// Reports a match to the game services and to the league, as the battle does.
  static MatchFinishResult FinishMatch(const MatchFinishRequest& match);
  static void WinMatches(int count);

 private:
  /// `whileStopped` runs when the game has let go of the save files.
  void StartAgain(TimeSpan later, const std::function<void()>& whileStopped);

  TemporaryFolder m_SaveFolder;
};

}  // namespace driftshot
