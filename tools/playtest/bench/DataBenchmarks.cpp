#include "data/missions/MatchFinishRequest.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "playtest/bench/Benchmark.hpp"
#include "playtest/bench/DataLayer.hpp"

namespace driftshot {
namespace {

constexpr int kRuns = 20;

/// Opening the save file, reading every table and record, seeding the services and committing what that wrote. The
/// index of resources stays loaded, as it is the engine's. The budget for either start is 30 ms.
void StartUp() {
  const TemporaryFolder folder;
  KeyValueStore& store = Service<KeyValueStore>();
  StartDataLayer(folder.Path());
  const auto start = [&](bool isFirst) {
    store.Open(folder.Path());
    if (isFirst) store.DeleteAll();
    GameManager::Instance().DataController->InitData();
    store.Commit();
  };
  Report("first_start", Measure(kRuns, [&] { start(true); }));
  Report("later_start", Measure(kRuns, [&] { start(false); }));

  // This falls in a frame of the battle.
  Report("match_saved", Measure(kRuns, [&] {
           GameManager::Instance().GameServiceClr->MatchFinished({.Won = true});
           store.Commit();
         }));
  ShutDownEngine();
}

const Benchmark kData("data", StartUp);

}  // namespace
}  // namespace driftshot
