/*
 * Checks the table of translations against the source code, against itself and against the fonts.
 * Source files are read as plain text, and the keys written out in them are looked up in the
 * table. Rows are compared across languages by their placeholders, and their characters are shaped
 * in both font weights to find missing glyphs. The helpers work on text alone, while the tests
 * take the real table from the Localization service.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/locale/Localization.hpp"
#include "engine/text/Font.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using TranslationsTest = EngineTest;

// Takes the one character after each opening brace, so "{1} of {0}" gives 0 and 1. Being a set, it
// ignores order and repeats, and a translation may turn its arguments round.
std::set<char> PlaceholdersOf(std::string_view text) {
  std::set<char> placeholders;
  // When no brace is left, find gives npos, which is never below the bound. A brace at the very
  // end is skipped, as nothing follows it. For an empty text the bound wraps round to npos itself,
  // and the loop still does not run.
  for (auto at = text.find('{'); at < text.size() - 1; at = text.find('{', at + 1)) placeholders.insert(text[at + 1]);
  return placeholders;
}

// GENERAL_Yes belongs to GENERAL. A key without an underscore is its own family, since substr then
// takes all of it.
std::string FamilyOf(const std::string& key) { return key.substr(0, key.find('_')); }

/// The quoted words of a source file that are written out as keys: the first text given to a function that translates,
/// and the value of a constant named like `kTitleKey` that begins as one of the table's keys does.
std::vector<std::string> KeysIn(const std::filesystem::path& file, const std::set<std::string>& families) {
  const std::string code = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  std::vector<std::string> keys;
  for (const std::string_view lead : {"Loc(", "SetLocaText(", "GetLocaString(", "Key = "}) {
    for (auto at = code.find(lead); at != code.npos; at = code.find(lead, at + 1)) {
      // Stops at the first quote, bracket or semicolon. Loc(key) meets the bracket and is passed
      // over, as it names no key. A comma does not stop the search, so a key that follows a label
      // argument is still found.
      const auto open = code.find_first_of("\"();", at + lead.size());
      if (open == code.npos || code[open] != '"') continue;
      const std::string key = code.substr(open + 1, code.find('"', open + 1) - open - 1);
      // A text that ends in an underscore is only the front part of a key, and the table's own
      // name is none at all.
      const bool isWhole = !key.empty() && !key.ends_with('_') && key != kUiTextTable;
      if (isWhole && (lead.ends_with('(') || families.contains(FamilyOf(key)))) keys.push_back(key);
    }
  }
  return keys;
}

// Keys that are put together at run time are left to the gallery, which fails when it shows one.
TEST_F(TranslationsTest, EveryKeyThatTheCodeNamesIsInTheTable) {
  const StringTable& table = Service<Localization>().UiText();
  std::set<std::string> families;
  for (const auto& [key, row] : table.AllRows()) families.insert(FamilyOf(key));

  bool foundAny = false;
  for (const auto& file : std::filesystem::recursive_directory_iterator(DRIFTSHOT_SOURCE_FOLDER)) {
    if (!file.is_regular_file()) continue;
    for (const std::string& key : KeysIn(file, families)) {
      EXPECT_TRUE(table.Find(key, 0)) << key << " in " << file.path();
      foundAny = true;
    }
  }
  // Without this, a wrong folder or a renamed function would find no keys and pass unnoticed.
  EXPECT_TRUE(foundAny);
}

TEST_F(TranslationsTest, IncompleteAndRepeatedRowsAreReported) {
  StringTable table;
  // One text in place of a list stands for all languages and is complete, so only the list of two
  // is reported.
  EXPECT_THAT(table.Merge(R"({"name": "Pip", "short": ["a", "b"]})"), testing::SizeIs(1));
  EXPECT_THAT(table.Merge(R"({"name": "Nova"})"), testing::SizeIs(1));
  // The repeated row is reported and dropped, and the first one answers even for language 6.
  EXPECT_EQ(table.Find("name", 6), "Pip");
}

TEST_F(TranslationsTest, EveryKeyIsThereOnceInEveryLanguageWithTheSameArguments) {
  const StringTable& table = Service<Localization>().UiText();
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  for (const auto& [key, row] : table.AllRows()) {
    // Each language is measured against the first, so an argument that a translation drops or adds
    // is found.
    for (const std::string& text : row) EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(row.front())) << key;
  }
  for (const auto& [id, row] : Service<Localization>().Ids()) {
    const auto english = table.Find(row.key, 0);
    ASSERT_TRUE(english) << id;
    // The flag must be true exactly when the English text has a placeholder.
    EXPECT_EQ(!PlaceholdersOf(*english).empty(), row.takesArguments) << id;
  }
}

TEST_F(TranslationsTest, BothWeightsHaveEveryGlyph) {
  for (const auto& [key, row] : Service<Localization>().UiText().AllRows()) {
    for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::Black}) {
      std::vector<StyledCharacter> characters;
      // Joins the row's languages with spaces, so each key is shaped just once per weight.
      ParseText(fmt::format("{}", fmt::join(row, " ")), {.weight = weight}, characters);
      std::vector<ShapedGlyph> glyphs;
      Font::Of(weight).Shape(characters, 0, static_cast<int>(characters.size()), glyphs);
      for (const ShapedGlyph& shaped : glyphs) {
        // Glyph 0 is by convention what a font draws for a character it lacks. Line breaks are let
        // through, as they are not drawn.
        if (shaped.glyph->id == 0 && shaped.code != '\n')
          ADD_FAILURE() << key << fmt::format(" lacks U+{:04X}", static_cast<int>(shaped.code));
      }
    }
  }
}

}  // namespace
}  // namespace driftshot
