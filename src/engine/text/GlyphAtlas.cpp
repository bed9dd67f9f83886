/*
 * Packs glyphs on shelves across large pages and works out a signed distance field for each.
 * `Place` reserves room and records a `Field`, but measures nothing. The page's `complete`
 * callback later runs `WriteFieldsOn`, which has `FieldOf` trace the contours and queues the
 * result in the page's `pieces`. `Reserve` fills only the last page, where `m_Cursor` and
 * `m_ShelfHeight` mark the next free spot.
 */
#include "engine/text/GlyphAtlas.hpp"

#include <span>
#include <utility>

#include <glm/gtc/packing.hpp>

#include "engine/render/Texture.hpp"
#include "engine/text/Font.hpp"

namespace driftshot {
namespace {

constexpr glm::ivec2 kPageSize{2048, 1024};
constexpr float kReachInTexels = GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm;

/// What is known of a texel: how far the nearest edge is, and how the winding changes on the way in from its left.
struct Sample {
  // Starts at the limit, 16 texels squared, so a texel with no edge in reach ends up exactly 16
  // away.
  float squaredDistance = kReachInTexels * kReachInTexels;
  int windingStep = 0;
};

/// Marks the texels near an edge, which is given in texels with their centres at whole numbers.
void MeasureFrom(const Edge& edge, glm::ivec2 size, std::span<Sample> samples) {
  const Vec2 along = edge.to - edge.from;
  const float squaredLength = glm::dot(along, along);
  if (squaredLength == 0.f) return;
  const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - kReachInTexels), 0);
  const glm::ivec2 last = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + kReachInTexels), size - 1);
  for (int y = first.y; y <= last.y; ++y) {
    const std::span<Sample> row = samples.subspan(y * size.x, size.x);
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 offset = Vec2(x, y) - edge.from;
      const Vec2 gap = offset - along * Clamp01(glm::dot(offset, along) / squaredLength);
      row[x].squaredDistance = std::min(row[x].squaredDistance, glm::dot(gap, gap));
    }
    // An end that lies on the row counts to one side only, so two edges meeting there are not both
    // counted, and a level edge never divides by zero. From (2, 1) to (6, 5), row 3 is crossed at
    // texel 4.
    if ((edge.from.y <= y) != (edge.to.y <= y)) {
      const int crossing = CeilToInt(edge.from.x + along.x * (y - edge.from.y) / along.y);
      row[std::clamp(crossing, 0, size.x - 1)].windingStep += along.y > 0.f ? 1 : -1;
    }
  }
}

Texture::FieldPiece FieldOf(const Glyph& glyph, glm::ivec2 size, glm::ivec2 corner) {
  const auto toTexels = [&](Vec2 point) {
    // Flips y, since rows run downwards, and takes off half a texel to put centres at whole
    // numbers.
    return Vec2(point.x - glyph.bounds.min.x, glyph.bounds.max.y - point.y) * GlyphAtlas::kTexelsPerEm - 0.5f;
  };
  std::vector<Sample> samples(size.x * size.y);
  for (const Edge& edge : glyph.font->Contours(glyph.id))
    MeasureFrom({toTexels(edge.from), toTexels(edge.to)}, size, samples);

  Texture::FieldPiece piece{corner, size, std::vector<std::uint16_t>(samples.size())};
  for (int y = 0; y < size.y; ++y) {
    int winding = 0;
    for (int x = 0; x < size.x; ++x) {
      const Sample& sample = samples[y * size.x + x];
      winding += sample.windingStep;
      const float distance = std::sqrt(sample.squaredDistance);
      // Positive inside, negative outside. Any winding but 0 is inside, so overlapping contours
      // stay solid.
      piece.distances[y * size.x + x] = glm::packHalf1x16(winding == 0 ? -distance : distance);
    }
  }
  return piece;
}

}  // namespace

Rect GlyphAtlas::FieldBounds(const Rect& ink) {
  // An ink edge at 0.05 em becomes (0.05 - 0.25) * 64 = -12.8, rounded out to -13 texels.
  return {glm::floor((ink.min - kReach) * kTexelsPerEm) / kTexelsPerEm,
          glm::ceil((ink.max + kReach) * kTexelsPerEm) / kTexelsPerEm};
}

void GlyphAtlas::Place(Glyph& glyph) {
  if (glyph.texture) return;
  const glm::ivec2 size(glm::round(glyph.bounds.Size() * kTexelsPerEm));
  // This may add a page, so the last page is looked up only afterwards.
  const glm::ivec2 corner = Reserve(size);
  Texture& page = *m_Pages.back();
  m_Fields.push_back({&glyph, size, corner, &page});
  page.rowsInUse = std::max(page.rowsInUse, corner.y + size.y);
  ++page.revision;
  glyph.texture = m_Pages.back().get();
  // The glyph's lower edge is at the larger v, so `min` takes the bottom row of the field and
  // `max` the top.
  glyph.uv = {Vec2(corner.x, corner.y + size.y) / Vec2(kPageSize), Vec2(corner.x + size.x, corner.y) / Vec2(kPageSize)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  // With the cursor at x 2000, a field 61 wide passes 2048 and starts a new shelf below the
  // tallest field of this one.
  if (m_Cursor.x + size.x > kPageSize.x) m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
  if (m_Pages.empty() || m_Cursor.y + size.y > kPageSize.y) {
    Texture& page = *m_Pages.emplace_back(std::make_shared<Texture>(Texture::Kind::DistanceField, kPageSize));
    page.blankDistance = glm::packHalf1x16(-kReachInTexels);
    // Holds the page by reference, as a shared pointer would make the page own itself. The atlas
    // must not move while its pages are in use.
    page.complete = [this, &page](bool whole) { WriteFieldsOn(page, whole); };
    m_Cursor = {0, 0};
    m_ShelfHeight = 0;
  }
  m_ShelfHeight = std::max(m_ShelfHeight, size.y);
  return std::exchange(m_Cursor, {m_Cursor.x + size.x, m_Cursor.y});
}

void GlyphAtlas::WriteFieldsOn(Texture& page, bool whole) {
  for (Field& field : m_Fields) {
    // A new copy needs the fields already written as well, so `whole` works them out again.
    if (field.page != &page || (field.written && !whole)) continue;
    page.pieces.push_back(FieldOf(*field.glyph, field.size, field.corner));
    field.written = true;
  }
}

bool GlyphAtlas::AllWorkedOut() const { return std::ranges::all_of(m_Fields, &Field::written); }

}  // namespace driftshot
