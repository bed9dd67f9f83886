/*
 * Makes the captions, text styles and sprite names that the rest of the kit is drawn with. A style
 * starts from `Display` or `Body` and is varied by chained calls, each of which returns a changed
 * copy. Sprites are named from a sheet and a tone, so the tones' names are part of the pictures'
 * paths.
 */
#include "scenes/kit/Style.hpp"

namespace driftshot {

Caption Loc(std::string key, TextArguments arguments) {
  // The key travels in the caption's text, and `isKey` is what tells it from words to be shown as
  // they are.
  Caption caption(std::move(key));
  caption.isKey = true;
  caption.arguments = std::move(arguments);
  return caption;
}

namespace Kit {
namespace {

constexpr float kSmallestShare = 0.5f;
/// Sixteen capital Ws, the longest name there is, fit where eight ordinary letters would stand at full size.
constexpr float kSmallestTypedShare = 0.3f;

// Works on its own copy, so the style it is called on keeps its values and the result has to be
// used.
template <class Value>
Style Varied(Style style, Value TextStyle::*field, Value value) {
  style.*field = value;
  return style;
}

// `Tone::Green` on the sheet "Button" gives "Kit/Button/Green". Each sheet needs a picture for
// every tone that is asked of it.
Sprite Toned(std::string_view sheet, Tone tone) { return fmt::format("Kit/{}/{}", sheet, EnumName(tone)); }

}  // namespace

Style Style::Left() const { return Varied(*this, &TextStyle::align, TextAlign::Left); }
Style Style::Right() const { return Varied(*this, &TextStyle::align, TextAlign::Right); }
Style Style::Top() const { return Varied(*this, &TextStyle::verticalAlign, VerticalAlign::Top); }
Style Style::Tinted(Color tint) const { return Varied(*this, &TextStyle::color, tint); }

// For text that players type. Markup is switched off, so tags have no effect, and words may be
// split because a long name can lack spaces. The smallest size is worked out anew from the full
// one: 44 may shrink to 13.2, where `Body` stops at 22.
Style Style::Typed() const {
  Style typed = *this;
  typed.richText = false;
  typed.wrap = true;
  typed.splitsWords = true;
  typed.minSize = size * kSmallestTypedShare;
  return typed;
}

Style Display(float size) {
  return {{.size = size,
           .minSize = size * kSmallestShare,
           .outline = 0.12f,
           .outlineColor = Palette::Outline,
           .shadow = {0.f, -0.06f},
           .shadowColor = Palette::Outline,
           .wrap = false}};
}

Style Body(float size) {
  // Unlike `Display` it leaves `wrap` as `TextStyle` has it, so a single line must switch it off,
  // as `InputField` does.
  return {{.size = size, .minSize = size * kSmallestShare, .weight = FontWeight::ExtraBold, .color = Palette::Panel}};
}

Sprite ButtonSprite(Tone tone) { return Toned("Button", tone); }
Sprite RoundSprite(Tone tone) { return Toned("Round", tone); }
Sprite CellSprite(Tone tone) { return Toned("Cell", tone); }
Sprite FillSprite(Tone tone) { return Toned("Fill", tone); }
Sprite RibbonSprite(Tone tone) { return Toned("Ribbon", tone); }
Sprite Icon(std::string_view name) { return fmt::format("SpriteBase/Icons/{}", name); }

}  // namespace Kit
}  // namespace driftshot
