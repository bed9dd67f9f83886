/*
 * Runs the data layer over a save folder that outlasts its restarts. Both kinds of restart go
 * through StartAgain, which stops the engine, lets its caller work on the closed files and starts
 * the layer on the same folder again. The other helpers count items and report matches.
 */
#include "support/GameDataTest.hpp"

#include <fstream>
#include <iterator>

#include "playtest/bench/DataLayer.hpp"
#include "playtest/saves/Damage.hpp"

namespace driftshot {
namespace {

/// Spoils a row of a save file as a failing disk would, so that it no longer matches its checksum.
bool DamageRowIn(std::string& file, const std::string& key, const StoredValues& values, RandomGenerator& random) {
  if (DamageRow(file, key, values, random)) return true;
  // A text too short for that to tell apart is changed wherever the file holds it whole.
  const auto* text = std::get_if<std::string>(&values.at(key));
  bool isFound = false;
  for (size_t at = 0; text && (at = file.find(*text, at)) != std::string::npos; at += text->size(), isFound = true) {
    // Flipping the lowest bit, which turns a final 1 into 0, keeps the text's length, so nothing
    // else in the file moves.
    file[at + text->size() - 1] ^= 1;
  }
  return isFound;
}

}  // namespace

GameDataTest::GameDataTest() { StartDataLayer(m_SaveFolder.Path()); }

void GameDataTest::Restart(TimeSpan later) { StartAgain(later, {}); }

void GameDataTest::RestartDamagingInBothFiles(const std::vector<std::string>& keys) {
  // Read while the store is still open, since the damage is done after it has closed.
  const StoredValues values = Store().Values();
  StartAgain({}, [&] {
    RandomGenerator random(keys.size());
    for (const char* name : {"save.sqlite", "spare.sqlite"}) {
      const std::filesystem::path path = m_SaveFolder.Path() / name;
      std::ifstream in(path, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      in.close();
      for (const std::string& key : keys) {
        if (!DamageRowIn(bytes, key, values, random)) ADD_FAILURE() << "The row " << key << " is not in " << name;
      }
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
  });
}

void GameDataTest::StartAgain(TimeSpan later, const std::function<void()>& whileStopped) {
  const DateTime then = WallClock::Now() + later;
  // Drawn before the shutdown from the current sequence, so the next run gets other numbers that
  // are still the same whenever the test is repeated.
  const int nextSeed = Random::Range(0, 1'000'000);
  ShutDownEngine();
  if (whileStopped) whileStopped();
  Random::Seed(nextSeed);
  WallClock::Set(then);
  StartDataLayer(m_SaveFolder.Path());
}

int GameDataTest::Owned(std::string_view itemId) {
  const auto item = Data().GetInventoryItemById(itemId);
  // A missing item and an item without a count of uses both read as 0.
  return item ? item->RemainingUses.value_or(0) : 0;
}

MatchFinishResult GameDataTest::FinishMatch(const MatchFinishRequest& match) {
  MatchFinishResult outcome;
  // The callback has to run within this call, as Statistics is dereferenced right after it.
  Services().MatchFinished(match, [&](const MatchFinishResult& result) { outcome = result; });
  LeaderboardManager::OnScoreAdded().Invoke(outcome.Statistics->StaticScoreGain +
                                            outcome.Statistics->SpecialShotsScoreGain);
  return outcome;
}

void GameDataTest::WinMatches(int count) {
  for (int match = 0; match < count; ++match) FinishMatch({.Won = true});
}

}  // namespace driftshot
