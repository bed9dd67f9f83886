#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playtest/Playtester.hpp"

namespace driftshot {

/// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : m_Words(std::move(words)) {}

  std::size_t Count() const { return m_Words.size(); }

  // These fail the playtest when a word is missing or is not a number.
  const std::string& Text(std::size_t index) const;
  float Number(std::size_t index) const;
  int Integer(std::size_t index) const { return RoundToInt(Number(index)); }

  std::string TextOr(std::size_t index, const std::string& fallback) const {
    return index < Count() ? Text(index) : fallback;
  }
  float NumberOr(std::size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }

 private:
  std::vector<std::string> m_Words;
};

/// Something that playtest can do, which makes itself known by being defined in any of this tool's files:
///
///     const ScriptCommand kBack("back", "presses the back key", [](Playtester& tester, const Arguments&) { ... });
///
/// The first word of the usage is the name.
template <class Signature>
class Registered {
 public:
  Registered(std::string usageText, std::string helpText, std::function<Signature> function)
      : usage(std::move(usageText)), help(std::move(helpText)), run(std::move(function)) {
    All()[usage.substr(0, usage.find(' '))] = this;
  }

  static std::map<std::string, const Registered*>& All() {
    static std::map<std::string, const Registered*> all;
    return all;
  }

  std::string usage;
  std::string help;
  std::function<Signature> run;
};

/// A line of a script.
using ScriptCommand = Registered<void(Playtester&, const Arguments&)>;

/// A use of the program. It returns the exit status.
using Subcommand = Registered<int(const PlaytestOptions&, const Arguments&)>;

/// A picture of the gallery: it leads a newly started game to the screen that is to be shown.
using GalleryPicture = Registered<void(Playtester&)>;

}  // namespace driftshot
