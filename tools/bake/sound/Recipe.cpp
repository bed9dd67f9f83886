/*
 * Turns recipe text into finished sound. ReadRecipes splits a file into sections, puts the lines
 * above the first section in front of each, and expands variants into recipes of their own. Cook
 * feeds the lines in order to a Cooking, which mixes layers as they come and masters the mix at
 * the end. A throat line therefore affects only the voices after it, while the last level and
 * finish lines hold for the whole sound.
 */
#include "bake/sound/Recipe.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "bake/sound/Mastering.hpp"
#include "bake/sound/Synthesis.hpp"

namespace driftshot::bake {
namespace {

/// The words of a line, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::span<const std::string> words) : m_Words(words) {}

  const std::string& Word() {
    if (m_Words.empty()) throw std::invalid_argument("it ends too soon");
    // The exchange moves the span on and returns the old one, whose first word is the result. The
    // reference points at the caller's string, so it stays valid as more words are taken.
    return std::exchange(m_Words, m_Words.subspan(1)).front();
  }

  float Number() { return ParseNumber(Word()); }
  std::span<const std::string> Rest() const { return m_Words; }

 private:
  std::span<const std::string> m_Words;
};

float ParsePositive(std::string_view word) {
  const float number = ParseNumber(word);
  // A glide divides by its frequencies and a filter by its sharpness, so zero cannot be let
  // through.
  if (number <= 0.f) throw std::invalid_argument(fmt::format("{} must be above zero", word));
  return number;
}

/// Reads points such as "440:0.5", or "a440:0.5" with a vowel. The level is 1 unless given.
std::vector<GlidePoint> ParseGlide(std::span<const std::string> words) {
  // MomentAt always reads a point and the one after it, so a single point is not enough.
  if (words.size() < 2) throw std::invalid_argument("a glide needs two points or more");
  std::vector<GlidePoint> points;
  for (std::string_view word : words) {
    GlidePoint& point = points.emplace_back();
    if (word.front() >= 'a' && word.front() <= 'z') {
      point.vowel = word.front();
      word.remove_prefix(1);
    }
    const size_t colon = word.find(':');
    // Without a colon, substr runs to the end of the word: "440" gives 440 hertz at level 1.
    point.hertz = ParsePositive(word.substr(0, colon));
    point.level = colon == word.npos ? 1.f : ParseNumber(word.substr(colon + 1));
  }
  return points;
}

// Builds a small ABC score. With "73 240 c d e" it asks for program 73 at 240 eighth notes a
// minute, and the notes follow as they stand. Drums need channel 10, which General MIDI keeps for
// percussion.
std::string PhraseScore(Arguments arguments) {
  const std::string& instrument = arguments.Word();
  const std::string& tempo = arguments.Word();
  return fmt::format("X:1\nM:none\nL:1/8\nQ:1/8={}\nK:C\n%%MIDI {}\n{}\n", tempo,
                     instrument == "drums" ? "channel 10" : "program " + instrument, fmt::join(arguments.Rest(), " "));
}

/// Follows a recipe line by line.
class Cooking {
 public:
  explicit Cooking(const Studio& studio) : m_Studio(studio) {}

  void Follow(std::span<const std::string> words) {
    Arguments arguments(words);
    const std::string& verb = arguments.Word();
    if (verb == "level") {
      m_Level = arguments.Number();
    } else if (verb == "throat") {
      // Braces evaluate from left to right, so the two words are taken in the order written. The
      // arguments of a function call would not promise that.
      m_Throat = {ParsePositive(arguments.Word()), arguments.Number()};
    } else if (verb == "finish") {
      // This span points into the recipe's own words, so the recipe must live until Serve is
      // called.
      m_Finish = arguments.Rest();
    } else {
      AddLayer(verb, arguments);
    }
  }

  Wave Serve(float speed) const { return MasterEffect(AtSpeed(m_Studio.Process(m_Mix, m_Finish), speed), m_Level); }

 private:
  void AddLayer(const std::string& kind, Arguments arguments) {
    constexpr float kDecibelsPerRepeat = -1.5f;
    const std::vector<std::string> entries = Words(arguments.Word());
    float decibels = arguments.Number();
    const std::span<const std::string> rest = arguments.Rest();
    // Words before "then" make the layer, and those after it are SoX effects on the result.
    // Without it, all words go to the making.
    const auto then = std::ranges::find(rest, "then");

    Wave layer = MakeLayer(kind, Arguments({rest.begin(), then}));
    if (then != rest.end()) layer = m_Studio.Process(std::move(layer), {then + 1, rest.end()});
    // Every layer starts from the same peak, so its decibels mean the same whatever made it.
    SetPeak(layer, 1.f);
    for (const std::string_view entry : entries) {
      const size_t star = entry.find('*');
      // An entry is a start in seconds with an optional speed: "0.5*2" starts at 0.5 s at speed 2.
      const float speed = star == entry.npos ? 1.f : ParsePositive(entry.substr(star + 1));
      MixInto(m_Mix, AtSpeed(layer, speed), FramesIn(ParseNumber(entry.substr(0, star))), GainOf(decibels));
      // Later entries grow fainter: three entries at -3 dB are mixed at -3, -4.5 and -6.
      decibels += kDecibelsPerRepeat;
    }
  }

  Wave MakeLayer(const std::string& kind, Arguments arguments) const {
    if (kind == "notes") return m_Studio.Perform(PhraseScore(arguments));
    if (kind == "synth" || kind == "strike") {
      // Generate gives SoX no input, so the chain has to begin with the effect that makes sound.
      std::vector<std::string> effects{"synth"};
      std::ranges::copy(arguments.Rest(), std::back_inserter(effects));
      Wave wave = m_Studio.Generate(effects);
      if (kind == "strike") Strike(wave);
      return wave;
    }
    const float seconds = ParsePositive(arguments.Word());
    if (kind == "voice") return Utter(seconds, m_Throat, ParseGlide(arguments.Rest()));
    if (kind != "whoosh") throw std::invalid_argument(fmt::format("\"{}\" is no kind of layer", kind));
    const float sharpness = ParsePositive(arguments.Word());
    return Whoosh(seconds, sharpness, ParseGlide(arguments.Rest()));
  }

  const Studio& m_Studio;
  Wave m_Mix;
  float m_Level = 0.f;
  Throat m_Throat;
  std::span<const std::string> m_Finish;
};

/// Adds a section as it is, or else once for each speed that its "variants" line lists, numbered from 1.
void AddVariants(Recipe section, std::vector<Recipe>& recipes) {
  // Taking the first word is possible because ReadRecipes stores no empty line.
  const auto line = std::ranges::find(section.lines, "variants", [](const auto& each) { return each.words.front(); });
  if (line == section.lines.end()) return recipes.push_back(std::move(section));
  // The words are copied because erasing the line destroys them.
  const std::vector<std::string> words = line->words;
  section.lines.erase(line);
  // Word 0 is "variants" itself. In section "hit", the line "variants 1 1.2" gives hit1 at speed 1
  // and hit2 at 1.2.
  for (size_t number = 1; number < words.size(); ++number) {
    recipes.push_back({section.name + std::to_string(number), section.lines, ParsePositive(words[number])});
  }
}

}  // namespace

std::string Recipe::Fingerprint() const {
  // Line numbers and the name are left out, so moving or renaming a section keeps its fingerprint.
  // The speed tells variants apart.
  std::string fingerprint = fmt::format("{}\n", speed);
  for (const Line& line : lines) fingerprint += fmt::format("{}\n", fmt::join(line.words, " "));
  return fingerprint;
}

std::vector<Recipe> ReadRecipes(const Path& file) {
  std::vector<Recipe::Line> common;
  std::vector<Recipe> sections;
  std::istringstream text(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    // Blank lines and comments are counted too, so that the number matches the file.
    ++number;
    std::istringstream stream(line.substr(0, line.find('#')));
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    if (words.empty()) continue;
    if (const std::string& first = words.front(); first.starts_with('[') && first.ends_with(']')) {
      // The common lines are complete by now, since every line after a first heading goes to a
      // section.
      sections.push_back({first.substr(1, first.size() - 2), common});
    } else {
      (sections.empty() ? common : sections.back().lines).push_back({number, words});
    }
  }

  std::vector<Recipe> recipes;
  try {
    for (Recipe& section : sections) AddVariants(std::move(section), recipes);
  } catch (const std::invalid_argument& fault) {
    throw SourceError(file, fault.what());
  }
  return recipes;
}

Wave Cook(const Recipe& recipe, const Studio& studio) {
  Cooking cooking(studio);
  for (const Recipe::Line& line : recipe.lines) {
    try {
      cooking.Follow(line.words);
    } catch (const std::invalid_argument& fault) {
      throw std::invalid_argument(fmt::format("line {}: {}", line.number, fault.what()));
    }
  }
  return cooking.Serve(recipe.speed);
}

}  // namespace driftshot::bake
