/*
 * Checks text layout from the tagged string down to the quads that are drawn. Each test has a
 * helper lay its string out in a box with a corner at the origin, then reads lines, sizes, carets
 * or quads from the result. Widths are compared with other strings or with the box, so little
 * rests on exact font metrics.
 */
#include "engine/text/TextLayout.hpp"

#include "engine/render/DrawList.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using TextLayoutTest = EngineTest;

TextLayout Laid(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(0.f)) {
  TextLayout layout;
  layout.Set(text, style, {Vec2(0.f), box});
  return layout;
}

std::u32string Shown(const TextLayout& layout) {
  std::u32string shown;
  for (const StyledCharacter& character : layout.Characters()) shown += character.code;
  return shown;
}

// A closing tag without an opener vanishes, while a malformed or unfinished tag stays as typed. In
// the last case 0xff, the lead byte before z and the cut-off sequence at the end each become one
// U+FFFD, and z itself survives.
TEST_F(TextLayoutTest, ShowsEverythingButWellFormedTags) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"<b>ğ</b><color=#f00>İ</color><size=50%>ß</size><br>€", U"ğİß\n€"},
      {"1 < 2 <i> <color=#12> <size=-99> <b", U"1 < 2 <i> <color=#12> <size=-99> <b"},
      {"</b></color>a\r\n", U"a\n"},
      {"a\xff\xc3z\xe2\x82", U"a\ufffd\ufffdz\ufffd"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(Laid(text)), shown) << text;
  EXPECT_EQ(Shown(Laid("<b>Bo</b>", {.richText = false})), U"<b>Bo</b>");
}

TEST_F(TextLayoutTest, NestedTagsStyleTheirOwnCharactersAndFadeWithTheText) {
  // The style's alpha of 0.5 must survive the colour tags. Bold is relative to the ExtraBold
  // around it and gives Black. The red tag is never closed, so d returns to size 30 but stays red.
  const TextLayout layout = Laid("a<color=red><size=+10>b<b><color=\"#0000ff\">c</color></b></size>d",
                                 {.size = 30.f, .weight = FontWeight::ExtraBold, .color = kBlack.WithAlpha(0.5f)});
  const std::tuple<std::uint32_t, float, FontWeight> expected[] = {{0x000000, 30.f, FontWeight::ExtraBold},
                                                                   {0xff0000, 40.f, FontWeight::ExtraBold},
                                                                   {0x0000ff, 40.f, FontWeight::Black},
                                                                   {0xff0000, 30.f, FontWeight::ExtraBold}};
  ASSERT_EQ(layout.Quads().size(), std::size(expected));
  for (size_t i = 0; const auto& [rgb, size, weight] : expected) {
    EXPECT_EQ(layout.Quads()[i].colors[0], Color::Hex(rgb, 0.5f));
    EXPECT_EQ(layout.Characters()[i].size, size);
    // The index moves on here, so this must stay the last use of i in the loop.
    EXPECT_EQ(layout.Characters()[i++].weight, weight);
  }
}

TEST_F(TextLayoutTest, KernsAndHasTheLettersOfEveryLanguage) {
  EXPECT_LT(Laid("AV").PreferredSize().x, Laid("A").PreferredSize().x + Laid("V").PreferredSize().x);
  // The space gets no quad, and the five letters stay separate instead of joining into ligatures.
  EXPECT_EQ(Laid("fi ffl").Quads().size(), 5u);
  for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::Black}) {
    const TextLayout layout = Laid("ğĞıİşŞçÇäöüÄÖÜßñ¿¡ãõâêœŒèàìòù«»…×’", {.weight = weight});
    for (const GlyphQuad& quad : layout.Quads()) EXPECT_NE(quad.glyph->id, 0u) << quad.character;
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndHyphensAndSplitsOnlyAWordThatIsTooWide) {
  const float width = Laid("raft raft").PreferredSize().x;
  // The width just fits "raft raft". Spaces at a break cause no overflow, and an empty line
  // counts. "raft-raftraft" can break at its hyphen because "raftraft" is narrower than the width,
  // but "raftraftraft" has to be split, which counts as overflow. The box height of 0 sets no
  // limit.
  const std::tuple<std::string_view, int, bool> cases[] = {{"raft raft", 1, false},    {"raft raft   raft", 2, false},
                                                           {"raft\n\nraft", 3, false}, {"raft-raftraft", 2, false},
                                                           {"raftraftraft", 2, true},  {"", 1, false}};
  for (const auto& [text, lines, overflows] : cases) {
    const TextLayout layout = Laid(text, {}, {width, 0.f});
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_EQ(layout.Overflows(), overflows) << text;
  }
  EXPECT_EQ(Laid("raft raft raft", {.wrap = false}, {width, 0.f}).LineCount(), 1);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordAndStopsAtItsSmallestSize) {
  const TextLayout fitted = Laid("Mannschaftsangriff", {.size = 60.f, .minSize = 20.f}, {300.f, 200.f});
  EXPECT_EQ(fitted.LineCount(), 1);
  // The range of 293.5 to 300.5 also catches a fit that shrinks further than the box of 300 needs.
  EXPECT_NEAR(fitted.Bounds().Width(), 297.f, 3.5f);
  EXPECT_FALSE(fitted.Overflows());

  const TextLayout cramped = Laid("Mannschaftsangriff", {.size = 60.f, .minSize = 50.f}, {300.f, 50.f});
  EXPECT_FLOAT_EQ(cramped.FittedSize(), 50.f);
  EXPECT_TRUE(cramped.Overflows());

  // A name may take a second line between any two letters, and shrinks only as far as two lines need.
  const TextLayout name =
      Laid("WWWWWWWWWWWWWWWW", {.size = 60.f, .minSize = 10.f, .splitsWords = true}, {300.f, 100.f});
  EXPECT_EQ(name.LineCount(), 2);
  EXPECT_GT(name.FittedSize(),
            2.f * Laid("WWWWWWWWWWWWWWWW", {.size = 60.f, .minSize = 10.f}, {300.f, 100.f}).FittedSize());
  EXPECT_FALSE(name.Overflows());
}

TEST_F(TextLayoutTest, AlignsEachLineInItsBox) {
  const TextLayout layout =
      Laid("a long line \nend", {.size = 10.f, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top},
           {200.f, 100.f});
  // Character 11 is the space before the line break. Its caret sits on the right edge, so the
  // trailing space is left out of the alignment and does not push the words inwards.
  EXPECT_NEAR(layout.CaretAt(11).min.x, 200.f, 0.01f);
  EXPECT_FLOAT_EQ(layout.CaretAt(11).max.y, 100.f);
  EXPECT_NEAR(layout.CaretAt(layout.CharacterCount()).min.x, 200.f, 0.01f);
  // The second line starts one line height lower: 12 units at size 10, so 100 - 12 = 88.
  EXPECT_FLOAT_EQ(layout.CaretAt(layout.CharacterCount()).max.y, 88.f);
}

TEST_F(TextLayoutTest, DrawsTheVisibleCharactersWhereTheyWereMovedUntilTheTextChanges) {
  TextLayout layout = Laid("a <b>bc</b>");
  // Quad 1 belongs to b, since the space has none. Setting the same text again must keep the moved
  // corner, and three visible characters (a, space, b) draw two quads.
  layout.Quads()[1].corners[0] = {7.f, 7.f};
  layout.Set("a <b>bc</b>", {}, {});
  DrawList list;
  list.Begin(Rect::Around(Vec2(0.f), Vec2(500.f)));
  layout.Draw(list, {}, kWhite, 3);
  ASSERT_EQ(list.Quads().size(), 2u);
  EXPECT_EQ(list.Quads()[1][0].position, Vec2(7.f, 7.f));

  layout.Set("a bd", {}, {});
  EXPECT_NE(layout.Quads()[1].corners[0], Vec2(7.f, 7.f));
}

}  // namespace
}  // namespace driftshot
