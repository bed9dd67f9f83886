#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

/// The two weights of the game's typeface. A `<b>` tag means `Black`.
enum class FontWeight { ExtraBold, Black };

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set and coloured.
struct TextStyle {
  /// The widest outline that can be drawn, as a share of the size.
  static constexpr float kWidestOutline = 0.2f;

  float size = 36.f;    ///< The height of an em. Capitals are about three quarters of it.
  float minSize = 0.f;  ///< If not 0, the text shrinks as far as this to fit its box.
  FontWeight weight = FontWeight::Black;
  Color color;
  float outline = 0.f;  ///< The outline's width as a share of the size; 0.12 is a bold one.
  Color outlineColor = kBlack;
  Vec2 shadow{0.f};  ///< Where a copy of the outlined shape lies behind it, as a share of the size.
  Color shadowColor = kClear;
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// A word too long for its line may be split there, rather than shrink the text: for names, which need no blanks.
  bool splitsWords = false;
  float lineHeight = 1.2f;    ///< As a share of the size.
  float letterSpacing = 0.f;  ///< As a share of the size.
  bool richText = true;       ///< Off for what players type, so that tags show as written.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace driftshot
