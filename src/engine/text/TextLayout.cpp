#include "engine/text/TextLayout.hpp"

#include <algorithm>

#include "engine/base/Services.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/gpu/Shader.hpp"
#include "engine/text/GlyphAtlas.hpp"

namespace driftshot {
namespace {

/// Each step halves the range of sizes that a shrinking text might take.
constexpr int kFittingSteps = 7;
constexpr float kFitTolerance = 1.001f;

/// A depth that no distance field reaches, for ink with no hollow.
constexpr float kSolid = 1000.f;
/// In texels, how far past the edge of a coat's ink the card may still paint any of it: half the softest edge, and a
/// texel and a half for reading the field between its texels.
constexpr float kReachPastInk = Shader::kSoftestLetterEdge * 0.5f + 1.5f;

float ShareOf(TextAlign align) { return static_cast<int>(align) * 0.5f; }
float ShareOf(VerticalAlign align) { return static_cast<int>(align) * 0.5f; }

/// The style without what only colours the glyphs.
TextStyle Unpainted(TextStyle style) {
  style.color = style.outlineColor = style.shadowColor = kClear;
  return style;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

/// One coat of ink over all the glyphs.
struct Coat {
  Color color;
  bool takesGlyphColor = false;  ///< Otherwise it takes only the glyph's alpha.
  Vec2 depths;                   ///< The ink lies between these, in texels inside the contour.
  Vec2 shift{0.f};
};

/// A rectangle with each side moved in by a share of its width or height.
Rect Inset(const Rect& rect, Vec2 share) {
  return {glm::mix(rect.min, rect.max, share), glm::mix(rect.max, rect.min, share)};
}

void DrawCoat(DrawList& list, const Affine& matrix, std::span<const GlyphQuad> glyphs, const Coat& coat) {
  if (coat.color.a <= 0.f) return;
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  // A glyph's field reaches far enough for the widest outline. Ink that reaches less far, like a letter's fill, is
  // drawn on a quad cut in to where it ends: all that is cut away would have been painted clear.
  const float inset = std::max(GlyphAtlas::kReach - (kReachPastInk - coat.depths.x) / GlyphAtlas::kTexelsPerEm, 0.f);
  for (const GlyphQuad& glyph : glyphs) {
    atlas.Place(*glyph.glyph);
    std::array corners = glyph.corners;
    std::array uvs = CornersOf(glyph.glyph->uv);
    // Only an upright glyph of one colour, as most are: the card would map any other differently once it is cut.
    const bool upright = corners == CornersOf({corners[0], corners[2]});
    const bool even = std::ranges::all_of(glyph.colors, [&](const Color& color) { return color == glyph.colors[0]; });
    if (inset > 0.f && upright && even) {
      const Vec2 share = inset / glyph.glyph->bounds.Size();
      corners = CornersOf(Inset({corners[0], corners[2]}, share));
      uvs = CornersOf(Inset(glyph.glyph->uv, share));
    }
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
      const Color own = coat.takesGlyphColor ? glyph.colors[i] : kWhite.WithAlpha(glyph.colors[i].a);
      quad[i] = {.position = matrix.Point(corners[i] + coat.shift),
                 .uv = uvs[i],
                 .color = Pixel::From(coat.color * own),
                 .shading = coat.depths};
    }
    list.Add(*glyph.glyph->texture, quad);
  }
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  const bool reshape = !m_IsSet || text != m_Text || (style != m_Style && Unpainted(style) != Unpainted(m_Style));
  const bool refit = reshape || box != m_Box;
  if (!refit && style == m_Style) return;

  m_Text = text;
  m_Style = style;
  m_Box = box;
  if (reshape) Shape();
  if (refit) Fit();
  ResetQuads();
  m_IsSet = true;
}

void TextLayout::Shape() {
  ParseText(m_Text, m_Style, m_Characters);
  m_Glyphs.clear();
  for (int first = 0, end = 0; first < CharacterCount(); first = end) {
    const FontWeight weight = m_Characters[first].weight;
    while (end < CharacterCount() && m_Characters[end].weight == weight) ++end;
    Font::Of(weight).Shape(m_Characters, first, end - first, m_Glyphs);
  }
  for (ShapedGlyph& glyph : m_Glyphs) {
    if (glyph.advance > 0.f) glyph.advance += m_Style.letterSpacing * glyph.size;
  }
}

void TextLayout::Fit() {
  if (TryScale(1.f) || m_Style.minSize <= 0.f || m_Style.minSize >= m_Style.size) return;
  float fitting = m_Style.minSize / m_Style.size;
  float tooLarge = 1.f;
  for (int step = 0; step < kFittingSteps; ++step) {
    const float scale = (fitting + tooLarge) * 0.5f;
    (TryScale(scale) ? fitting : tooLarge) = scale;
  }
  TryScale(fitting);
}

bool TextLayout::TryScale(float scale) {
  const Vec2 room = m_Box.Size();
  m_Lines.clear();
  const TextBlock block = BreakLines(m_Glyphs, m_Style, m_Style.wrap ? room.x / scale : 0.f, &m_Lines);
  const Vec2 size = block.size * scale;
  const Vec2 share(ShareOf(m_Style.align), 1.f - ShareOf(m_Style.verticalAlign));
  const Vec2 corner = m_Box.min + (room - size) * share;
  const auto exceeds = [&](int axis) { return room[axis] > 0.f && size[axis] > room[axis] * kFitTolerance; };

  m_Scale = scale;
  m_Bounds = {corner, corner + size};
  m_Overflows = (block.splitsWords && !m_Style.splitsWords) || exceeds(0) || exceeds(1);
  return !m_Overflows;
}

Vec2 TextLayout::PreferredSize(float width) const {
  return m_Glyphs.empty() ? Vec2(0.f) : BreakLines(m_Glyphs, m_Style, m_Style.wrap ? width : 0.f).size;
}

Vec2 TextLayout::CornerOf(const TextLine& line) const {
  const float slack = m_Bounds.Width() - line.width * m_Scale;
  return {m_Bounds.min.x + slack * ShareOf(m_Style.align), m_Bounds.max.y - line.top * m_Scale};
}

Rect TextLayout::CaretAt(int character) const {
  Rect caret;
  for (const TextLine& line : m_Lines) {
    const Vec2 top = CornerOf(line);
    caret = {{top.x, top.y - line.height * m_Scale}, top};
    for (int i = line.first; i < line.end; ++i) {
      if (m_Glyphs[i].character >= character) return caret;
      caret.min.x = caret.max.x += m_Glyphs[i].advance * m_Scale;
    }
  }
  return caret;
}

void TextLayout::ResetQuads() {
  m_Quads.clear();
  for (const TextLine& line : m_Lines) {
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    const float capHeight = Font::kCapHeight * line.height / m_Style.lineHeight;
    Vec2 pen = CornerOf(line) - Vec2(0.f, (line.height + capHeight) * 0.5f * m_Scale);
    for (const ShapedGlyph& shaped : std::span(m_Glyphs).subspan(line.first, line.end - line.first)) {
      const Rect& bounds = shaped.glyph->bounds;
      const Vec2 origin = pen + shaped.offset * m_Scale;
      const float size = shaped.size * m_Scale;
      pen.x += shaped.advance * m_Scale;
      if (bounds.Width() <= 0.f) continue;

      const std::optional<Color>& tagged = m_Characters[shaped.character].color;
      const Color color = tagged ? tagged->WithAlpha(tagged->a * m_Style.color.a) : m_Style.color;
      m_Quads.push_back({.corners = CornersOf({origin + bounds.min * size, origin + bounds.max * size}),
                         .colors = {color, color, color, color},
                         .character = shaped.character,
                         .glyph = shaped.glyph});
    }
  }
}

void TextLayout::Draw(DrawList& list, const Affine& matrix, const Color& tint, int visibleCharacters) const {
  if (list.Hidden() || m_Style.color.a <= 0.f) return;
  const auto isShown = [&](const GlyphQuad& quad) { return quad.character < visibleCharacters; };
  const std::span<const GlyphQuad> shown(m_Quads.begin(), std::ranges::partition_point(m_Quads, isShown));
  const float rim = -std::clamp(m_Style.outline, 0.f, TextStyle::kWidestOutline) * GlyphAtlas::kTexelsPerEm;
  const Color fade = kWhite.WithAlpha(tint.a);

  // Each coat goes over the whole text, or a letter's outline would bite into its neighbour.
  DrawCoat(list, matrix, shown,
           {.color = m_Style.shadowColor * fade, .depths = {rim, kSolid}, .shift = m_Style.shadow * FittedSize()});
  if (m_Style.outline > 0.f) {
    // Hollow, so that it does not show through a fading letter.
    DrawCoat(list, matrix, shown, {.color = m_Style.outlineColor * fade, .depths = {rim, 0.f}});
  }
  DrawCoat(list, matrix, shown, {.color = tint, .takesGlyphColor = true, .depths = {0.f, kSolid}});
}

}  // namespace driftshot
