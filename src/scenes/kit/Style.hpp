#pragma once

#include <string>
#include <string_view>

#include "core/locale/StringTable.hpp"
#include "engine/base/EnumNames.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/TextStyle.hpp"

namespace driftshot {

namespace Palette {
inline constexpr Color Outline = Color::Hex(0x2b2140);
inline constexpr Color Panel = Color::Hex(0x3d3163);
inline constexpr Color Cream = Color::Hex(0xfff4d8);
inline constexpr Color Go = Color::Hex(0x7be04a);
inline constexpr Color Gold = Color::Hex(0xffc93c);
inline constexpr Color Danger = Color::Hex(0xf0503c);
inline constexpr Color Blue = Color::Hex(0x4db5ff);
inline constexpr Color Purple = Color::Hex(0x8a5cf0);
inline constexpr Color Wood = Color::Hex(0xc9853f);
inline constexpr Color Steel = Color::Hex(0x93a7bd);
/// Lesser text on cream.
inline constexpr Color Muted = Color::Hex(0x85684f);
}  // namespace Palette

/// The colours that buttons, cells and bars come in. Green goes ahead, red gives up, gold pays, blue is the rest.
enum class Tone { Green, Gold, Blue, Red, Purple, Orange, Pink, Cyan, Grey, Cream, Plum };
ENUM_NAMES(Tone, Green, Gold, Blue, Red, Purple, Orange, Pink, Cyan, Grey, Cream, Plum)

/// What a label says: a text as it stands, or `Loc("GENERAL_Yes")`, which follows the language.
struct Caption {
  Caption() = default;
  Caption(std::string literal) : text(std::move(literal)) {}
  Caption(const char* literal) : text(literal) {}

  std::string text;
  bool isKey = false;
  TextArguments arguments;
};

Caption Loc(std::string key, TextArguments arguments = {});

namespace Kit {

/// A text style that can be varied in passing: `Body(32).Left().Tinted(Palette::Muted)`.
struct Style : TextStyle {
  Style Left() const;
  Style Right() const;
  Style Top() const;
  Style Tinted(Color tint) const;
  /// For what a player typed: tags show as written, and a long name takes a second line where there is room for one,
  /// split between letters if it has no blank, before it shrinks.
  Style Typed() const;
};

// Both shrink to fit their rectangle, so that there is room for German. Keep sizes at 28 or more.

/// White and heavy with a plum outline, on one line: titles, buttons, numbers, and anything over a picture.
Style Display(float size = 44.f);
/// Plain plum that wraps: for reading, on cream.
Style Body(float size = 38.f);

// The kit's pictures, for code that changes a widget's colour.

Sprite ButtonSprite(Tone tone);
Sprite RoundSprite(Tone tone);
Sprite CellSprite(Tone tone);
Sprite FillSprite(Tone tone);
/// Green, gold, blue, red or purple.
Sprite RibbonSprite(Tone tone);
/// One of "SpriteBase/Icons": `Icon("Settings")`.
Sprite Icon(std::string_view name);

}  // namespace Kit
}  // namespace driftshot
