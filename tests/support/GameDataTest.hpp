#pragma once

#include <string>
#include <string_view>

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
  /// Restarts as after these records were damaged in both save files, which leaves them out of the store.
  void RestartLosing(const DataController::LostRecords& lost);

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
  void StartAgain(TimeSpan later, const DataController::LostRecords* lost);

  TemporaryFolder m_SaveFolder;
};

}  // namespace driftshot
