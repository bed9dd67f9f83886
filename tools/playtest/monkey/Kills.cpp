#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <fmt/core.h>

#include "core/tools/Files.hpp"
#include "data/saves/SaveKeys.hpp"
#include "engine/base/Services.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "playtest/AnyOf.hpp"
#include "playtest/Registry.hpp"
#include "playtest/monkey/Monkey.hpp"
#include "playtest/saves/Damage.hpp"

// Kills a process that is playing, and checks that its save holds the state at the end of some frame and nothing in
// between. A purchase or a reward is written within one frame, so it is then there whole or not at all. Every other
// kill falls in the first moments of a start that has to repair both files from each other, which must lose nothing.
namespace driftshot {
namespace {

using Digest = std::size_t;

constexpr int kKillsForEachCareer = 10;
constexpr int kMostSavesBeforeKill = 12;
/// About as long as a commit takes, so that many kills land inside one.
constexpr int kLongestDelayMicroseconds = 600;
constexpr double kLongestPlaySeconds = 600.0;
/// About as long as a start takes to read and repair its files, so that many kills land inside a repair.
constexpr int kLongestStartMicroseconds = 15'000;

Digest DigestOf(const KeyValueStore& store) {
  Digest digest = 0;
  for (const auto& [key, value] : store.Values()) {
    digest = (digest * 31 + std::hash<std::string>()(key)) * 31 + std::hash<StoredValue>()(value);
  }
  return digest;
}

Digest DigestOfSave(const std::filesystem::path& folder) {
  Service<KeyValueStore>().Open(folder);
  const Digest digest = DigestOf(Service<KeyValueStore>());
  ShutDownEngine();
  return digest;
}

/// Spoils one record in one file and another in the other, so that the next start must mend each from the other.
void DamageEachFileInAnotherRecord(const std::filesystem::path& folder, RandomGenerator& random) {
  Service<KeyValueStore>().Open(folder);
  const StoredValues values = Service<KeyValueStore>().Values();
  ShutDownEngine();
  // Spoils a record other than `spared` in that file, and answers which.
  const auto spoil = [&](const char* name, std::string_view first, std::string_view spared) {
    std::string bytes = ReadWholeFile(folder / name);
    std::string_view key = first;
    // Short records have nothing to tell them apart in the file by.
    while (key == spared || !DamageRow(bytes, key, values, random)) key = AnyOf(SaveKeys::kAllRecords, random);
    WriteWholeFile(folder / name, bytes);
    return key;
  };
  // Half the time the only sound copy of the user's record is in the file that is repaired first.
  const std::string_view inSpare =
      spoil("spare.sqlite", random.Value() < 0.5f ? SaveKeys::kUserData : AnyOf(SaveKeys::kAllRecords, random), {});
  spoil("save.sqlite", AnyOf(SaveKeys::kAllRecords, random), inSpare);
}

/// Plays, and announces each new state of the store just before it is committed.
[[noreturn]] void PlayUntilKilled(const PlaytestOptions& options, Digest saved, int pipe) {
  // Listening before the store does puts the announcement ahead of the commit.
  Service<FrameLoop>().On(Phase::Finish).Add([&] {
    const Digest digest = DigestOf(Service<KeyValueStore>());
    if (std::exchange(saved, digest) != digest && write(pipe, &digest, sizeof digest) < 0) _exit(EXIT_FAILURE);
  });
  Playtester tester(options);
  Monkey monkey(tester, ~options.seed, false);
  try {
    while (tester.SecondsPlayed() < kLongestPlaySeconds && !monkey.HasQuit()) monkey.Act();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "seed={}: {}\n", options.seed, failure.what());
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

/// Returns whether the save was sound afterwards.
bool KillOnce(const PlaytestOptions& options, bool isDuringRepair) {
  std::vector<Digest> states{DigestOfSave(options.saveFolder)};
  RandomGenerator random(options.seed);
  if (isDuringRepair) DamageEachFileInAnotherRecord(options.saveFolder, random);
  int ends[2];
  if (pipe(ends) != 0) throw PlaytestFailure("cannot make a pipe");
  const pid_t child = fork();
  if (child < 0) throw PlaytestFailure("cannot start a process");
  if (child == 0) PlayUntilKilled(options, states.front(), ends[1]);
  close(ends[1]);

  if (isDuringRepair) {
    usleep(random.Range(0, kLongestStartMicroseconds));
    kill(child, SIGKILL);
  }
  const int savesBeforeKill = isDuringRepair ? 0 : random.Range(1, kMostSavesBeforeKill + 1);
  for (Digest digest; read(ends[0], &digest, sizeof digest) == sizeof digest; states.push_back(digest)) {
    if (std::ssize(states) != savesBeforeKill) continue;
    usleep(random.Range(0, kLongestDelayMicroseconds));
    kill(child, SIGKILL);
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (status != 0 && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) return false;

  // The last state announced may not have been committed; the one before it was.
  const Digest found = DigestOfSave(options.saveFolder);
  return found == states.back() || (states.size() > 1 && found == states[states.size() - 2]);
}

int RunKills(const PlaytestOptions& first, const Arguments& arguments) {
  const int count = arguments.Integer(0);
  PlaytestOptions options = first;
  options.saveFolder = std::filesystem::temp_directory_path() / fmt::format("playtest-kills-{}", getpid());

  int damaged = 0;
  int repairs = 0;
  for (int kill = 0; kill < count; ++kill, ++options.seed, options.date += std::chrono::hours(9)) {
    if (kill % kKillsForEachCareer == 0) std::filesystem::remove_all(options.saveFolder);
    if (kill % kKillsForEachCareer == 1) {
      Playtester tester(options);
      Monkey(tester, options.seed).BecomeVeteran();
    }
    // A new career has no records to damage yet.
    const bool isDuringRepair = kill % kKillsForEachCareer != 0 && kill % 2 == 1;
    repairs += isDuringRepair;
    if (KillOnce(options, isDuringRepair)) continue;
    ++damaged;
    fmt::print("seed={} failed{}\n", options.seed, isDuringRepair ? " after a kill during a repair" : "");
  }
  std::filesystem::remove_all(options.saveFolder);
  fmt::print("kills={} during_repairs={} failed={}\n", count, repairs, damaged);
  return damaged > 0;
}

const Subcommand kKills("kills N", "kills the game N times as it saves, and checks each save", RunKills);

}  // namespace
}  // namespace driftshot
