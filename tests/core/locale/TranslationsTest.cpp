#include <set>
#include "core/locale/Localization.hpp"
#include "engine/text/Font.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using TranslationsTest = EngineTest;

std::set<char> PlaceholdersOf(std::string_view text) {
  std::set<char> placeholders;
  for (auto at = text.find('{'); at < text.size() - 1; at = text.find('{', at + 1)) placeholders.insert(text[at + 1]);
  return placeholders;
}

TEST_F(TranslationsTest, IncompleteAndRepeatedRowsAreReported) {
  StringTable table;
  EXPECT_THAT(table.Merge(R"({"name": "Pip", "short": ["a", "b"]})"), testing::SizeIs(1));
  EXPECT_THAT(table.Merge(R"({"name": "Nova"})"), testing::SizeIs(1));
  EXPECT_EQ(table.Find("name", 6), "Pip");
}

TEST_F(TranslationsTest, EveryKeyIsThereOnceInEveryLanguageWithTheSameArguments) {
  const StringTable& table = Service<Localization>().UiText();
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  for (const auto& [key, row] : table.AllRows()) {
    for (const std::string& text : row) EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(row.front())) << key;
  }
  for (const auto& [id, row] : Service<Localization>().Ids()) {
    const auto english = table.Find(row.key, 0);
    ASSERT_TRUE(english) << id;
    EXPECT_EQ(!PlaceholdersOf(*english).empty(), row.takesArguments) << id;
  }
}

TEST_F(TranslationsTest, BothWeightsHaveEveryGlyph) {
  for (const auto& [key, row] : Service<Localization>().UiText().AllRows()) {
    for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::Black}) {
      std::vector<StyledCharacter> characters;
 ParseText(fmt::format("{}", fmt::join(row, " ")), {.weight = weight}, characters);
      std::vector<ShapedGlyph> glyphs;
      Font::Of(weight).Shape(characters, 0, static_cast<int>(characters.size()), glyphs);
      for (const ShapedGlyph& shaped : glyphs) {
        if (shaped.glyph->id == 0 && shaped.code != '\n') ADD_FAILURE() << key << fmt::format(" lacks U+{:04X}", static_cast<int>(shaped.code));
      }
    }
  }
}

}  // namespace
}  // namespace driftshot
