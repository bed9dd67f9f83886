#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/text/RichText.hpp"

struct hb_buffer_t;
struct hb_font_t;

namespace driftshot {

class Font;
struct Texture;

/// One shape of a font.
struct Glyph {
  const Font* font = nullptr;
  unsigned id = 0;
  Rect bounds;  ///< In ems from the pen, with room all round for an outline. It has no size if there is no ink.

  /// Where its distance field is. `GlyphAtlas` fills these in when it is first drawn.
  const Texture* texture = nullptr;
  Rect uv;
};

/// A glyph chosen for a character, with its lengths at that character's size.
struct ShapedGlyph {
  Glyph* glyph = nullptr;
  int character = 0;
  char32_t code = 0;
  float size = 0.f;
  float advance = 0.f;
  Vec2 offset{0.f};
};

/// A straight piece of a glyph's contour.
struct Edge {
  Vec2 from;
  Vec2 to;
};

/// One weight of the game's typeface.
class Font {
 public:
  /// The height of a capital letter, in ems.
  static constexpr float kCapHeight = 0.73f;

  /// The font of this run. Throws `std::runtime_error` if its file is missing.
  static Font& Of(FontWeight weight);

  explicit Font(std::string_view resourcePath);

  /// Appends the glyphs for `count` characters from `first`, kerned and with their marks in place.
  void Shape(std::span<const StyledCharacter> characters, int first, int count, std::vector<ShapedGlyph>& glyphs);

  /// Whether the font has a shape for a character. One that it has not would be drawn as a box.
  bool HasGlyph(char32_t code) const;

  /// The first `limit` characters of a text that a player could type and see: control characters, damaged sequences and
  /// characters that the font has no shape for are left out. Only what is kept is looked at, however long the text.
  std::string TypeableText(std::string_view text, int limit) const;

  /// A glyph's closed contours, in ems.
  std::vector<Edge> Contours(unsigned id) const;

 private:
  Glyph& GlyphAt(unsigned id);

  std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> m_Font;
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> m_Buffer;
  float m_EmsPerUnit;
  std::unordered_map<unsigned, Glyph> m_Glyphs;
};

}  // namespace driftshot
