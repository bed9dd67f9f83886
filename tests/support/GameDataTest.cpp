#include "support/GameDataTest.hpp"

#include "playtest/bench/DataLayer.hpp"

namespace driftshot {

GameDataTest::GameDataTest() { StartDataLayer(m_SaveFolder.Path()); }

void GameDataTest::Restart(TimeSpan later) { StartAgain(later, nullptr); }

void GameDataTest::RestartLosing(const DataController::LostRecords& lost) {
  for (const std::string& key : lost) Store().DeleteKey(key);
  StartAgain({}, &lost);
}

void GameDataTest::StartAgain(TimeSpan later, const DataController::LostRecords* lost) {
  const DateTime then = WallClock::Now() + later;
  const int nextSeed = Random::Range(0, 1'000'000);
  ShutDownEngine();
  Random::Seed(nextSeed);
  WallClock::Set(then);
  StartDataLayer(m_SaveFolder.Path(), lost);
}

int GameDataTest::Owned(std::string_view itemId) {
  const auto item = Data().GetInventoryItemById(itemId);
  return item ? item->RemainingUses.value_or(0) : 0;
}

MatchFinishResult GameDataTest::FinishMatch(const MatchFinishRequest& match) {
  MatchFinishResult outcome;
  Services().MatchFinished(match, [&](const MatchFinishResult& result) { outcome = result; });
  LeaderboardManager::OnScoreAdded().Invoke(outcome.Statistics->StaticScoreGain +
                                            outcome.Statistics->SpecialShotsScoreGain);
  return outcome;
}

void GameDataTest::WinMatches(int count) {
  for (int match = 0; match < count; ++match) FinishMatch({.Won = true});
}

}  // namespace driftshot
