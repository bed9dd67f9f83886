#pragma once

#include <span>
#include <vector>

#include "engine/text/Font.hpp"

namespace driftshot {

/// The glyphs from `first` up to `end`. Lengths are those of the unshrunk text.
struct TextLine {
  int first = 0;
  int end = 0;
  float width = 0.f;  ///< Without the spaces at its end.
  float top = 0.f;    ///< How far below the top of the text it starts.
  float height = 0.f;
};

/// What breaking a text into lines came to.
struct TextBlock {
  Vec2 size{0.f};
  bool splitsWords = false;
};

/// Breaks at every line feed, and after a space or hyphen wherever a line would grow wider than `width` (0 for no
/// limit). A word wider than that is split. The lines are appended to `lines`, if given.
TextBlock BreakLines(std::span<const ShapedGlyph> glyphs, const TextStyle& style, float width,
                     std::vector<TextLine>* lines = nullptr);

}  // namespace driftshot
