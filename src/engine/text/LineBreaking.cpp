/*
 * Cuts a run of shaped glyphs into lines and measures the block they fill. BreakLines asks
 * EndOfLine where each line stops and Measured how wide and tall it is, then starts the next line
 * at the height gathered so far. Every glyph, blanks included, lands in exactly one line.
 */
#include "engine/text/LineBreaking.hpp"

namespace driftshot {
namespace {

/// A text put in a box of exactly its own width must not wrap because of rounding.
constexpr float kWidthTolerance = 1.0001f;

bool IsBlank(const ShapedGlyph& glyph) { return glyph.code == ' ' || glyph.code == '\n'; }

/// A hyphen joins words and may end a line; a minus sign before a number may not.
bool MayBreakAfter(std::span<const ShapedGlyph> glyphs, int index) {
  return IsBlank(glyphs[index]) || (glyphs[index].code == '-' && index > 0 && !IsBlank(glyphs[index - 1]));
}

// The result lies beyond `first` as long as glyphs remain, which is what ends the loop in
// BreakLines.
int EndOfLine(std::span<const ShapedGlyph> glyphs, int first, float width, bool& splitsWords) {
  int lastBreak = first;
  float pen = 0.f;
  for (int i = first; i < std::ssize(glyphs); ++i) {
    if (glyphs[i].code == '\n') return i + 1;
    pen += glyphs[i].advance;
    // Blanks may hang over the edge, and the first glyph stays however wide it is.
    if (width > 0.f && pen > width * kWidthTolerance && i > first && !IsBlank(glyphs[i])) {
      if (lastBreak > first) return lastBreak;
      splitsWords = true;
      return i;
    }
    if (MayBreakAfter(glyphs, i)) lastBreak = i + 1;
  }
  return static_cast<int>(glyphs.size());
}

TextLine Measured(TextLine line, std::span<const ShapedGlyph> glyphs, const TextStyle& style) {
  float pen = 0.f;
  // Only an empty text gives a line without glyphs, which then takes its height from the style.
  float size = line.first == line.end ? style.size : 0.f;
  for (const ShapedGlyph& glyph : glyphs.subspan(line.first, line.end - line.first)) {
    pen += glyph.advance;
    if (!IsBlank(glyph)) line.width = pen;
    size = std::max(size, glyph.size);
  }
  line.height = size * style.lineHeight;
  return line;
}

}  // namespace

TextBlock BreakLines(std::span<const ShapedGlyph> glyphs, const TextStyle& style, float width,
                     std::vector<TextLine>* lines) {
  TextBlock block;
  int first = 0;
  // Runs at least once, so an empty text still has one line.
  do {
    const int end = EndOfLine(glyphs, first, width, block.splitsWords);
    const TextLine line = Measured({.first = first, .end = end, .top = block.size.y}, glyphs, style);
    block.size = {std::max(block.size.x, line.width), line.top + line.height};
    if (lines) lines->push_back(line);
    first = end;
  } while (first < std::ssize(glyphs));
  return block;
}

}  // namespace driftshot
