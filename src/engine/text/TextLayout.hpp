#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.hpp"
#include "engine/text/LineBreaking.hpp"
#include "engine/text/RichText.hpp"
#include "engine/text/TextStyle.hpp"

namespace driftshot {

class DrawList;

/// The visible-character count that hides nothing.
inline constexpr int kAllCharacters = std::numeric_limits<int>::max();

/// One glyph as it is drawn. Its corners run bottom left, top left, top right, bottom right.
struct GlyphQuad {
  std::array<Vec2, 4> corners;
  std::array<Color, 4> colors;
  int character = 0;  ///< Which character of the text it shows, not counting tags. Spaces have no quad.
  Glyph* glyph = nullptr;
};

/// A text set in a box: shaped, wrapped, shrunk and aligned. It needs no graphics until it is drawn.
class TextLayout {
 public:
  /// Sets the text. This costs next to nothing when nothing has changed, so it can be called before every use.
  /// A box with no width or no height sets no limit that way, and the text is aligned around it.
  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  /// The room that the text would take at its full size, wrapped at `width` if the style wraps and that is not 0.
  Vec2 PreferredSize(float width = 0.f) const;

  /// Where its lines ended up.
  const Rect& Bounds() const { return m_Bounds; }

  /// The size that it was shrunk to.
  float FittedSize() const { return m_Style.size * m_Scale; }

  /// Whether it is still too large for its box, or a word had to be split.
  bool Overflows() const { return m_Overflows; }

  int LineCount() const { return static_cast<int>(m_Lines.size()); }

  /// The characters, spaces included and tags left out.
  std::span<const StyledCharacter> Characters() const { return m_Characters; }
  int CharacterCount() const { return static_cast<int>(m_Characters.size()); }

  /// A line's height of no width, just before a character, or after the last one for `CharacterCount()`.
  Rect CaretAt(int character) const;

  /// The glyphs may be moved and recoloured. They stay so until `ResetQuads`, or until `Set` changes anything.
  std::span<GlyphQuad> Quads() { return m_Quads; }
  std::span<const GlyphQuad> Quads() const { return m_Quads; }
  void ResetQuads();

  /// Adds the first `visibleCharacters` to the list. `tint` multiplies the letters' colour, and fades the outline too.
  void Draw(DrawList& list, const Affine& matrix, const Color& tint = kWhite,
            int visibleCharacters = kAllCharacters) const;

 private:
  void Shape();
  void Fit();
  bool TryScale(float scale);

  /// Where a line starts, at its top.
  Vec2 CornerOf(const TextLine& line) const;

  std::string m_Text;
  TextStyle m_Style;
  Rect m_Box;
  bool m_IsSet = false;

  std::vector<StyledCharacter> m_Characters;
  std::vector<ShapedGlyph> m_Glyphs;
  std::vector<TextLine> m_Lines;
  std::vector<GlyphQuad> m_Quads;
  float m_Scale = 1.f;
  Rect m_Bounds;
  bool m_Overflows = false;
};

}  // namespace driftshot
