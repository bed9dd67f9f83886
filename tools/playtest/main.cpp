/*
 * The command line of the playtest program. The first word picks a registered subcommand; the
 * words after it are split into options and arguments, and the subcommand runs with both while
 * warnings and errors of the log are printed. The exit status reports failure if the subcommand
 * does, if any error was logged, or if an exception reaches main.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/base/Log.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

// Works for any kind of entry whose All() maps names to pointers with a usage and a help text, so
// the help lists whatever is registered. A usage longer than 34 characters is not cut; it pushes
// its help text to the right.
template <class Entry>
void PrintEntries() {
  for (const auto& [name, entry] : Entry::All()) fmt::print("  {:<34}{}\n", entry->usage, entry->help);
}

void PrintHelp() {
  fmt::print(R"(playtest runs the real game without a window, on a virtual clock, as fast as it can.
It fails on a wrong expectation, a wait that runs out, or any error that the game logs.

playtest SUBCOMMAND [--seed N] [--size 1600x900] [--language en] [--date "2026-03-09 12:00:00"] [--saves DIR]
)");
  PrintEntries<Subcommand>();
  fmt::print("\nA script has one command a line; # starts a comment, and double quotes hold a word with blanks.\n");
  PrintEntries<ScriptCommand>();
  fmt::print(R"(
A NAME is an object's name (PlayButton), one below another at any depth (Missions/Claim), one of several counted
from 0 (Row#2/Claim) or a part of a text ("text:Well played"). A PLACE is a NAME, a point of the window from its top
left (50%,25%) or a point of the world (world:3,-1).
)");
}

// Stores one option or throws. The last condition gathers every failure: an unknown name, a date
// that cannot be parsed and a size without two numbers all end there. "1600x900" passes because
// sscanf fills both fields, while "1600" fills one and is refused.
void ReadOption(const std::string& name, const std::string& value, PlaytestOptions& options) {
  if (name == "--seed") {
    options.seed = std::stoull(value);
  } else if (name == "--language") {
    options.language = value;
  } else if (name == "--saves") {
    options.saveFolder = value;
  } else if (name == "--date" && ParseDateTime(value)) {
    options.date = *ParseDateTime(value);
  } else if (name != "--size" || std::sscanf(value.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2) {
    throw PlaytestFailure(fmt::format("cannot make sense of {} {}", name, value));
  }
}

int RunPlaytest(const std::vector<std::string>& words) {
  const auto subcommand = Subcommand::All().find(words.empty() ? "" : words.front());
  if (subcommand == Subcommand::All().end()) {
    PrintHelp();
    // The help also appears for a first word that is no subcommand, but only a lone --help counts
    // as success, so a mistyped call fails in an automated run.
    return words == std::vector<std::string>{"--help"} ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  PlaytestOptions options;
  std::vector<std::string> arguments;
  for (std::size_t i = 1; i < words.size(); ++i) {
    // An option takes the next word as its value, and the extra step below keeps that value out of
    // the arguments. A word with dashes at the very end has no value and is passed on as an
    // argument.
    if (words[i].starts_with("--") && i + 1 < words.size()) {
      ReadOption(words[i], words[i + 1], options);
      ++i;
    } else {
      arguments.push_back(words[i]);
    }
  }
  Log::HearQuietLines(true);
  // Set up before the subcommand runs, so that its first lines are caught too. Info lines are
  // dropped.
  Log::Redirect([](Log::Level level, std::string_view line) {
    if (level != Log::Level::Info) fmt::print("{}: {}\n", level == Log::Level::Error ? "error" : "warning", line);
  });
  const int status = subcommand->second->run(options, Arguments(arguments));
  // A logged error turns even a successful status into a failure.
  return Log::ErrorCount() > 0 ? EXIT_FAILURE : status;
}

}  // namespace
}  // namespace driftshot

int main(int argc, char** argv) {
  try {
    // Copies the arguments without the program's name into a list of strings.
    return driftshot::RunPlaytest({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // Also receives what std::stoull throws when the seed is not a number.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
