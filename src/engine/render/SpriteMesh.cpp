#include "engine/render/SpriteMesh.hpp"

#include <cmath>
#include <limits>
#include <span>

#include "engine/render/DrawList.hpp"
#include "engine/render/QuadCut.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {
namespace {

/// A tile smaller than this share of its area is a mistake, and would flood the list.
constexpr float kSmallestTile = 1.f / 2048.f;
/// An outline must leave out at least this share of the view, or the triangles that it takes cost more than the pixels
/// that they save. The card reads a picture's texture from each triangle a hair apart from where it would from the
/// square's, which can turn a pixel at a sharp edge a few steps of 255 another way: small pictures, like crews' parts,
/// sparks and puffs, are drawn as their squares and look exactly as they did.
constexpr float kLeastOutlineSaving = 0.02f;
/// More than the fan of any outline takes.
constexpr size_t kMostFanQuads = 48;

struct Interval {
  float from;
  float to;

  float Length() const { return to - from; }
  float At(float share) const { return from + Length() * share; }
  /// As `At`, but exactly at either end for a share of 0 or 1.
  float Between(float share) const { return from * (1.f - share) + to * share; }
  float ShareOf(float value) const { return (value - from) / Length(); }
};

Interval Along(const Rect& rect, int axis) { return {rect.min[axis], rect.max[axis]}; }

/// A stretch of the area along one axis, and the stretch of the texture that it shows.
struct Band {
  Interval place;
  Interval uv;
  bool middle = false;  ///< Between the borders of a sliced picture.
};

/// Cuts an area into bands along one axis. The quads of a sprite are where the bands of the two axes cross.
class BandCutter {
 public:
  /// Only what lies within `shown`, a part of the trimmed picture, is cut, and of a tiled middle only the tiles that
  /// reach into `inSight`, the part of the area that can be seen.
  BandCutter(const Sprite::Data& sprite, const SpriteLayout& layout, int axis, const Rect& shown, const Rect& inSight)
      : m_Sprite(sprite),
        m_Layout(layout),
        m_Axis(axis),
        m_Shown(Along(shown, axis)),
        m_InSight(Along(inSight, axis)) {}

  template <class Visit>
  void ForEach(const Visit& visit) const {
    const Interval area = Along(m_Layout.area, m_Axis);
    const float size = m_Sprite.record.size[m_Axis];
    if (m_Layout.mode == DrawMode::Simple) return Show(area, {0.f, size}, visit);

    const SliceBorders& borders = m_Sprite.record.borders;
    const float near = m_Axis == 0 ? borders.left : borders.bottom;
    const float far = m_Axis == 0 ? borders.right : borders.top;
    // Borders that would overlap shrink until they meet.
    const float unit = m_Layout.unitSize[m_Axis];
    const float borderUnit = near + far > 0.f ? std::min(unit, area.Length() / (near + far)) : unit;
    const Interval middle{area.from + near * borderUnit, area.to - far * borderUnit};

    Show({area.from, middle.from}, {0.f, near}, visit);
    if (m_Layout.mode == DrawMode::Tiled) {
      Tile(middle, {near, size - far}, visit);
    } else {
      Show(middle, {near, size - far}, visit, true);
    }
    Show({middle.to, area.to}, {size - far, size}, visit);
  }

 private:
  template <class Visit>
  void Tile(Interval place, Interval picture, const Visit& visit) const {
    const float tile = picture.Length() * m_Layout.unitSize[m_Axis];
    if (tile <= place.Length() * kSmallestTile || place.Length() <= 0.f) return Show(place, picture, visit);
    const float start = place.from - Repeat(m_Layout.scroll[m_Axis], 1.f) * tile;
    // A band of the sea is far wider than the view: the tiles out of sight are not cut at all.
    const float from = std::max(place.from, m_InSight.from);
    const float to = std::min(place.to, m_InSight.to);
    for (int i = static_cast<int>(std::floor((from - start) / tile)); start + i * tile < to; ++i) {
      const Interval whole{start + i * tile, start + (i + 1) * tile};
      const Interval part{std::max(whole.from, place.from), std::min(whole.to, place.to)};
      Show(part, {picture.At(whole.ShareOf(part.from)), picture.At(whole.ShareOf(part.to))}, visit);
    }
  }

  /// Shows a stretch of the picture, in drawing units, without what was trimmed from it, lies beyond the part that is
  /// shown or is cropped.
  template <class Visit>
  void Show(Interval place, Interval picture, const Visit& visit, bool middle = false) const {
    if (place.Length() <= 0.f) return;
    const Interval trimmed = Along(m_Sprite.record.trimmed, m_Axis);
    Interval shown = place;
    if (picture.Length() > 0.f) {
      if (m_Shown.from > picture.from) shown.from = place.At(picture.ShareOf(m_Shown.from));
      if (m_Shown.to < picture.to) shown.to = place.At(picture.ShareOf(m_Shown.to));
    }
    if (const auto& crop = m_Layout.crop) {
      shown = {std::max(shown.from, crop->min[m_Axis]), std::min(shown.to, crop->max[m_Axis])};
    }
    if (shown.Length() <= 0.f) return;
    const auto uvAt = [&](float at) {
      return Along(m_Sprite.uv, m_Axis).At(trimmed.ShareOf(picture.At(place.ShareOf(at))));
    };
    visit(Band{shown, {uvAt(shown.from), uvAt(shown.to)}, middle});
  }

  const Sprite::Data& m_Sprite;
  const SpriteLayout& m_Layout;
  int m_Axis;
  Interval m_Shown;
  Interval m_InSight;
};

Vertex Placed(Vertex vertex, Vec2 position, Vec2 uv) {
  vertex.position = position;
  vertex.uv = uv;
  return vertex;
}

Pixel Mixed(const Pixel& from, const Pixel& to, float share) {
  const glm::vec4 one(from.r, from.g, from.b, from.a);
  const glm::vec4 bytes = glm::round(glm::clamp(one + (glm::vec4(to.r, to.g, to.b, to.a) - one) * share, 0.f, 255.f));
  return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g), static_cast<std::uint8_t>(bytes.b),
          static_cast<std::uint8_t>(bytes.a)};
}

/// How much of what is in sight a quad paints, as the plan of painting reckons it: what is clipped away of the
/// rectangle round it is taken off evenly.
float PaintedArea(const Quad& quad, const Rect& visible) {
  const Rect bounds = BoundsOf(quad);
  const Affine diagonals{quad[2].position - quad[0].position, quad[3].position - quad[1].position};
  const float whole = AreaOf(bounds);
  return whole > 0.f ? std::abs(diagonals.Determinant()) * 0.5f * AreaOf(Intersection(bounds, visible)) / whole : 0.f;
}

bool CanBeSeen(const DrawList& list, const Sprite& sprite, const Affine& matrix, const Rect& area, const Paint& paint) {
  return sprite && paint.color.a > 0.f && !list.Hidden() && BoundsOf(matrix, area).Overlaps(list.VisibleArea());
}

}  // namespace

Vertex Paint::VertexAt(float height) const {
  Vertex vertex{.color = Pixel::From(gradient ? color * Lerp(gradient->bottom, gradient->top, height) : color),
                .flash = flash.a > 0.f ? Pixel::From(flash) : Pixel{},
                .shading = {greyscale, 0.f}};
  if (additive) vertex.color.a = 0;
  return vertex;
}

void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& matrix, const SpriteLayout& layout,
                const Paint& paint) {
  if (!CanBeSeen(list, sprite, matrix, layout.area, paint)) return;
  const Sprite::Data& data = sprite.GetData();
  const Interval height = Along(layout.area, 1);
  // What can be seen, in the sprite's own space: for a turned sprite, the upright rectangle round that. A sprite
  // flattened to a line has no such space, and keeps all of its tiles.
  constexpr float kEndless = std::numeric_limits<float>::max();
  const Rect inSight = matrix.Determinant() != 0.f ? BoundsOf(matrix.Inverse(), list.VisibleArea())
                                                   : Rect{Vec2(-kEndless), Vec2(kEndless)};
  const auto drawPart = [&](const Rect& shown) {
    BandCutter(data, layout, 1, shown, inSight).ForEach([&](const Band& row) {
      const Vertex low = paint.VertexAt(height.ShareOf(row.place.from));
      const Vertex high = paint.gradient ? paint.VertexAt(height.ShareOf(row.place.to)) : low;
      BandCutter(data, layout, 0, shown, inSight).ForEach([&](const Band& column) {
        if (layout.hollow && row.middle && column.middle) return;
        list.Add(*data.texture,
                 {Placed(low, matrix.Point({column.place.from, row.place.from}), {column.uv.from, row.uv.from}),
                  Placed(low, matrix.Point({column.place.to, row.place.from}), {column.uv.to, row.uv.from}),
                  Placed(high, matrix.Point({column.place.to, row.place.to}), {column.uv.to, row.uv.to}),
                  Placed(high, matrix.Point({column.place.from, row.place.to}), {column.uv.from, row.uv.to})});
      });
    });
  };
  // A picture that is clear beyond its outline wherever the card reads it shows all that its square does as the fan of
  // triangles round the outline, each corner placed and mapped as the point of the square that it is on.
  const auto drawOutline = [&] {
    const std::vector<Vec2>& outline = data.record.outline;
    BandCutter(data, layout, 1, data.record.trimmed, inSight).ForEach([&](const Band& row) {
      const Vertex low = paint.VertexAt(height.ShareOf(row.place.from));
      const Vertex high = paint.gradient ? paint.VertexAt(height.ShareOf(row.place.to)) : low;
      BandCutter(data, layout, 0, data.record.trimmed, inSight).ForEach([&](const Band& column) {
        const auto at = [&](Vec2 share) {
          Vertex vertex = low;
          if (paint.gradient) vertex.color = Mixed(low.color, high.color, share.y);
          return Placed(vertex, matrix.Point({column.place.Between(share.x), row.place.Between(share.y)}),
                        {column.uv.Between(share.x), row.uv.Between(share.y)});
        };
        const Quad square{at({0.f, 0.f}), at({1.f, 0.f}), at({1.f, 1.f}), at({0.f, 1.f})};
        // Most pictures are too small for the fan to save enough even if all of it were in sight.
        const float least = kLeastOutlineSaving * list.View().Width() * list.View().Height();
        const Affine sides{square[1].position - square[0].position, square[3].position - square[0].position};
        if (std::abs(sides.Determinant()) * (1.f - data.record.outlineShare) < least) {
          return list.Add(*data.texture, square);
        }
        // Two triangles of the fan to a quad, the last alone if they are odd.
        std::array<Quad, kMostFanQuads> fan;
        size_t quads = 0;
        for (size_t corner = 1; corner + 1 < outline.size() && quads < fan.size(); corner += 2) {
          fan[quads++] = {at(outline.front()), at(outline[corner]), at(outline[corner + 1]),
                          at(outline[std::min(corner + 2, outline.size() - 1)])};
        }
        // Where much of the square is clipped away, the fan may save nothing that is in sight.
        const Rect& visible = list.VisibleArea();
        float saved = PaintedArea(square, visible);
        for (size_t quad = 0; quad < quads; ++quad) saved -= PaintedArea(fan[quad], visible);
        if (saved < least) return list.Add(*data.texture, square);
        for (size_t quad = 0; quad < quads; ++quad) list.Add(*data.texture, fan[quad]);
      });
    });
  };
  // Pieces of a picture meet where one's edge runs along part of another's. Turned, the corner of the one would be
  // rounded to a point a little off the other's edge, and a pixel there could be painted twice or not at all. Upright,
  // a picture stays a square, which what is opaque in front of it can cut down further than an outline saves.
  const bool upright = matrix.x.y == 0.f && matrix.y.x == 0.f;
  // Each level band is one quad across, with a plain copy, and the rest of the picture around them is drawn as before.
  // A flash or grey needs the picture's own colours, and a gradient that changes would not stay even across a band.
  const bool evenlyPainted = !paint.gradient || paint.gradient->top == paint.gradient->bottom;
  if (upright && !data.record.levels.empty() && layout.mode != DrawMode::Sliced && !layout.hollow &&
      paint.flash.a <= 0.f && paint.greyscale <= 0.f && evenlyPainted) {
    const Rect& trimmed = data.record.trimmed;
    const Sprite::Data& plain = Sprite::Square().GetData();
    const Interval pictureHeight = Along(trimmed, 1);
    const Interval uvHeight = Along(data.uv, 1);
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    BandCutter(data, layout, 0, trimmed, inSight).ForEach([&](const Band& column) {
      left = std::min(left, column.place.from);
      right = std::max(right, column.place.to);
    });
    std::vector<Interval> textured;
    float below = pictureHeight.from;
    for (const SpriteRecord::LevelBand& band : data.record.levels) {
      if (band.bottom > below) textured.push_back({below, band.bottom});
      below = std::max(below, band.top);
      if (band.Clear() || left >= right) continue;
      const Rect rows{{trimmed.min.x, band.bottom}, {trimmed.max.x, band.top}};
      // One quad across the whole width, which reads the picture's width once: every column is alike.
      const Interval across = Along(data.uv, 0);
      BandCutter(data, layout, 1, rows, inSight).ForEach([&](const Band& row) {
        const auto at = [&](float place, float v, float x, float u) {
          return Placed(paint.VertexAt(height.ShareOf(place)), matrix.Point({x, place}), {u, v});
        };
        const Quad quad{at(row.place.from, row.uv.from, left, across.from),
                        at(row.place.from, row.uv.from, right, across.to),
                        at(row.place.to, row.uv.to, right, across.to), at(row.place.to, row.uv.to, left, across.from)};
        Quad flat = quad;
        for (Vertex& vertex : flat) {
          const float share = Interval{band.bottom, band.top}.ShareOf(pictureHeight.At(uvHeight.ShareOf(vertex.uv.y)));
          const glm::vec4 texel = glm::mix(band.low, band.high, std::clamp(share, 0.f, 1.f));
          const glm::vec4 colour =
              glm::round(glm::vec4(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a) * texel);
          vertex.color = {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                          static_cast<std::uint8_t>(colour.b), static_cast<std::uint8_t>(colour.a)};
          vertex.uv = plain.uv.Centre();
        }
        list.Add(*data.texture, quad, flat);
      });
    }
    if (below < pictureHeight.to) textured.push_back({below, pictureHeight.to});
    const std::span<const Rect> parts =
        data.record.pieces.empty() ? std::span<const Rect>(&trimmed, 1) : std::span<const Rect>(data.record.pieces);
    for (const Interval& stretch : textured) {
      for (const Rect& part : parts) {
        const Rect shown{{part.min.x, std::max(part.min.y, stretch.from)},
                         {part.max.x, std::min(part.max.y, stretch.to)}};
        if (shown.Height() > 0.f) drawPart(shown);
      }
    }
  } else if (upright && !data.record.pieces.empty()) {
    for (const Rect& piece : data.record.pieces) drawPart(piece);
  } else if (!upright && !data.record.outline.empty() && layout.mode == DrawMode::Simple && !layout.crop) {
    drawOutline();
  } else {
    drawPart(data.record.trimmed);
  }
}

void DrawSpriteSector(DrawList& list, const Sprite& sprite, const Affine& matrix, const Rect& area, float fromDegrees,
                      float sweepDegrees, const Paint& paint) {
  if (!CanBeSeen(list, sprite, matrix, area, paint)) return;
  const Sprite::Data& data = sprite.GetData();
  const Rect& trimmed = data.record.trimmed;
  const Vec2 hub = glm::clamp(data.record.size * 0.5f, trimmed.min, trimmed.max);

  const auto vertexAt = [&](Vec2 point) {
    const Vec2 share = point / data.record.size;
    return Placed(paint.VertexAt(share.y), matrix.Point(area.min + share * area.Size()),
                  data.uv.min + (point - trimmed.min) / trimmed.Size() * data.uv.Size());
  };
  const auto rimAt = [&](float degrees) {
    const Vec2 direction = DirectionAt(degrees);
    const Vec2 room(direction.x > 0.f ? trimmed.max.x - hub.x : hub.x - trimmed.min.x,
                    direction.y > 0.f ? trimmed.max.y - hub.y : hub.y - trimmed.min.y);
    const Vec2 reach = room / glm::max(glm::abs(direction), 1e-6f);
    return vertexAt(hub + direction * std::min(reach.x, reach.y));
  };

  // A fan of triangles around the hub, with a spoke to each corner that the sweep passes.
  const float start = std::min(fromDegrees, fromDegrees + sweepDegrees);
  const float sweep = std::min(std::abs(sweepDegrees), 360.f);
  const auto turnTo = [&](Vec2 corner) { return std::min(Repeat(AngleOf(corner - hub) - start, 360.f), sweep); };
  std::array spokes{turnTo(trimmed.min), turnTo({trimmed.max.x, trimmed.min.y}), turnTo(trimmed.max),
                    turnTo({trimmed.min.x, trimmed.max.y}), sweep};
  std::ranges::sort(spokes);
  float previous = 0.f;
  for (const float spoke : spokes) {
    const Vertex rim = rimAt(start + spoke);
    if (spoke > previous) list.Add(*data.texture, {vertexAt(hub), rimAt(start + previous), rim, rim});
    previous = spoke;
  }
}

}  // namespace driftshot
