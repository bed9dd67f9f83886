/*
 * Runs playtest scripts line by line. Playtester::Run splits the text into lines, and the first
 * word of each picks a ScriptCommand from the table that the commands enter themselves in. The
 * remaining words go to it as Arguments. The "script" subcommand and the "include" command both
 * read a file whole and hand it to Run, so scripts can nest.
 */
#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

/// Splits a line at blanks, except inside double quotes, up to a comment.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // A "#" starts a comment only at the beginning of a word, so Row#2 stays whole. The line: tap
  // "Big Button" # go, gives two words, tap and Big Button.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

void RunLine(Playtester& tester, const std::string& line) {
  const std::vector<std::string> words = WordsOf(line);
  if (words.empty()) return;
  const auto command = ScriptCommand::All().find(words.front());
  if (command == ScriptCommand::All().end()) throw PlaytestFailure("there is no such command");
  command->second->run(tester, Arguments({words.begin() + 1, words.end()}));
}

void RunFile(Playtester& tester, const std::filesystem::path& path) {
  std::ifstream file(path);
  if (path != "-" && !file) throw PlaytestFailure(fmt::format("cannot read {}", path.string()));
  std::ostringstream script;
  script << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
  tester.Run(script.str(), path);
}

const Subcommand kScript("script FILE", "follows a script; - reads it from standard input",
                         [](const PlaytestOptions& options, const Arguments& arguments) {
                           Playtester tester(options);
                           RunFile(tester, arguments.Text(0));
                           return 0;
                         });

const ScriptCommand kInclude("include FILE", "follows another script, named from this one's folder",
                             [](Playtester& tester, const Arguments& arguments) {
                               // From scripts/a.txt, "include b.txt" reads scripts/b.txt. An
                               // absolute path replaces the folder.
                               RunFile(tester, tester.CurrentScript().parent_path() / arguments.Text(0));
                             });

}  // namespace

void Playtester::Run(std::string_view script, const std::filesystem::path& source) {
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Set anew for each line, because an include leaves the path of the other script behind, and
    // the next include must start from this one.
    m_CurrentScript = source;
    try {
      RunLine(*this, line);
    } catch (const std::exception& error) {
      // An error in an included script is wrapped once more by the line that included it, so the
      // message shows the whole chain of scripts and line numbers.
      throw PlaytestFailure(fmt::format("{}:{}: {}\n  {}", source.string(), number, line, error.what()));
    }
  }
}

const std::string& Arguments::Text(std::size_t index) const {
  if (index >= Count()) throw PlaytestFailure("an argument is missing");
  return m_Words[index];
}

float Arguments::Number(std::size_t index) const {
  const std::string& word = Text(index);
  float number = 0.f;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The number must fill the whole word: "3px" stops at the p and fails. Reading *end is allowed
  // even at the end of the word, as a std::string is followed by a null character.
  if (error != std::errc() || *end != '\0') throw PlaytestFailure(fmt::format("\"{}\" is not a number", word));
  return number;
}

}  // namespace driftshot
