/*
 * Turns styled characters into placed glyphs through HarfBuzz, and glyph shapes into straight
 * edges. HarfBuzz answers in font units, which `m_EmsPerUnit` converts to ems. `Shape` reuses one
 * buffer and takes its glyphs from `GlyphAt`, which makes an entry in `m_Glyphs` the first time an
 * id turns up. `Contours` traces a shape through the callbacks above it, and the glyph atlas
 * builds its distance fields from those edges.
 */
#include "engine/text/Font.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <hb.h>

#include "engine/base/Services.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/Utf8.hpp"

namespace driftshot {
namespace {

constexpr int kEdgesPerCurve = 8;

/// Without ligatures every letter keeps a glyph of its own, to be revealed or moved alone.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

struct Typeface {
  Font extraBold{kExtraBoldFont};
  Font black{kBlackFont};
};

// The font keeps its face alive and the face its blob, so both local references are dropped here
// and the caller owns the font alone. An unlisted path and a file that cannot be read throw alike.
hb_font_t* OpenFont(std::string_view resourcePath) {
  const FileRecord* record = Service<Resources>().FindFont(resourcePath);
  hb_blob_t* blob = record ? hb_blob_create_from_file_or_fail(record->file.c_str()) : nullptr;
  if (!blob) throw std::runtime_error(fmt::format("The font \"{}\" is missing from the game's assets.", resourcePath));
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

// HarfBuzz moves its pen only after a callback returns, so during one this is still where the
// segment starts.
Vec2 PenOf(const hb_draw_state_t* state) { return {state->current_x, state->current_y}; }

void TraceLine(hb_draw_funcs_t*, void* edges, hb_draw_state_t* state, float x, float y, void*) {
  static_cast<std::vector<Edge>*>(edges)->push_back({PenOf(state), {x, y}});
}

// Cuts a cubic curve at even steps of `t`. At step 4 `t` is 0.5, and the four points weigh 1/8,
// 3/8, 3/8 and 1/8. The last step lands exactly on the end point, so the contour has no gap that
// would upset the winding count.
void TraceCurve(hb_draw_funcs_t*, void* edges, hb_draw_state_t* state, float x1, float y1, float x2, float y2, float x,
                float y, void*) {
  Vec2 from = PenOf(state);
  for (int step = 1; step <= kEdgesPerCurve; ++step) {
    const float t = static_cast<float>(step) / kEdgesPerCurve;
    const float u = 1.f - t;
    const Vec2 to =
        u * u * u * PenOf(state) + 3.f * u * t * (u * Vec2(x1, y1) + t * Vec2(x2, y2)) + t * t * t * Vec2(x, y);
    static_cast<std::vector<Edge>*>(edges)->push_back({from, to});
    from = to;
  }
}

}  // namespace

Font& Font::Of(FontWeight weight) {
  Typeface& typeface = Service<Typeface>();
  return weight == FontWeight::Black ? typeface.black : typeface.extraBold;
}

Font::Font(std::string_view resourcePath)
    : m_Font(OpenFont(resourcePath), hb_font_destroy),
      m_Buffer(hb_buffer_create(), hb_buffer_destroy),
      m_EmsPerUnit(1.f / hb_face_get_upem(hb_font_get_face(m_Font.get()))) {}

bool Font::HasGlyph(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(m_Font.get(), code, &glyph) != 0;
}

std::string Font::TypeableText(std::string_view text, int limit) const {
  std::string typeable;
  for (int kept = 0; !text.empty() && kept < limit;) {
    const std::string_view rest = text;
    const char32_t code = TakeCodePoint(text);
    if (code < ' ' || code == kReplacementCharacter || !HasGlyph(code)) continue;
    // `text` has moved past the character, so the difference in size is its length in bytes: 5
    // left before and 3 after means 2. Characters skipped above do not count towards `limit`.
    typeable.append(rest.substr(0, rest.size() - text.size()));
    ++kept;
  }
  return typeable;
}

void Font::Shape(std::span<const StyledCharacter> characters, int first, int count, std::vector<ShapedGlyph>& glyphs) {
  hb_buffer_t* buffer = m_Buffer.get();
  hb_buffer_clear_contents(buffer);
  // Clearing the buffer also resets its content type, and shaping needs it to be Unicode. Each
  // character is then added with its index as its cluster, which leads from a glyph back to its
  // character.
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (int i = first; i < first + count; ++i)
    hb_buffer_add(buffer, characters[i].code == '\n' ? ' ' : characters[i].code, i);
  // Every language of the game is in Latin letters; guessing would make the result depend on the machine's locale.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(m_Font.get(), buffer, &kNoLigatures, 1);

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  for (unsigned i = 0; i < length; ++i) {
    // A base letter and its combining mark share the lower index as their cluster, so both take
    // the size and code of the base letter.
    const StyledCharacter& character = characters[infos[i].cluster];
    const float scale = character.size * m_EmsPerUnit;
    glyphs.push_back({.glyph = &GlyphAt(infos[i].codepoint),
                      .character = static_cast<int>(infos[i].cluster),
                      .code = character.code,
                      .size = character.size,
                      .advance = positions[i].x_advance * scale,
                      .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * scale});
  }
}

// The map never moves its entries as it grows, so pointers to glyphs can be kept. Each entry
// points back to this font, which must therefore stay where it is.
Glyph& Font::GlyphAt(unsigned id) {
  const auto [entry, isNew] = m_Glyphs.try_emplace(id, Glyph{.font = this, .id = id});
  hb_glyph_extents_t ink{};
  if (isNew && hb_font_get_glyph_extents(m_Font.get(), id, &ink) && ink.width != 0) {
    // Heights run downwards in HarfBuzz: a top of 700 with a height of -710 puts the bottom at
    // -10.
    entry->second.bounds = GlyphAtlas::FieldBounds({Vec2(ink.x_bearing, ink.y_bearing + ink.height) * m_EmsPerUnit,
                                                    Vec2(ink.x_bearing + ink.width, ink.y_bearing) * m_EmsPerUnit});
  }
  return entry->second;
}

std::vector<Edge> Font::Contours(unsigned id) const {
  const std::unique_ptr<hb_draw_funcs_t, void (*)(hb_draw_funcs_t*)> tracer(hb_draw_funcs_create(),
                                                                            hb_draw_funcs_destroy);
  // Quadratic curves reach `TraceCurve` too, as HarfBuzz turns them into cubic ones when no
  // callback is set for them.
  hb_draw_funcs_set_line_to_func(tracer.get(), TraceLine, nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(tracer.get(), TraceCurve, nullptr, nullptr);
  std::vector<Edge> edges;
  hb_font_get_glyph_shape(m_Font.get(), id, tracer.get(), &edges);
  for (Edge& edge : edges) edge = {edge.from * m_EmsPerUnit, edge.to * m_EmsPerUnit};
  return edges;
}

}  // namespace driftshot
