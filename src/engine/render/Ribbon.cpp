#include "engine/render/Ribbon.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

/// A sharp corner is widened at most this much to keep the band's width.
constexpr float kLongestMitre = 1.5f;
constexpr float kShortestSegment = 1e-4f;
constexpr float kMostTiles = 2048.f;

/// A cut straight across the band.
struct Section {
  Vec2 centre;
  Vec2 across;  ///< Towards the left edge, for a band of width 2.
  float distance;
};

Section Between(const Section& from, const Section& to, float distance) {
  const float share = InverseLerp(from.distance, to.distance, distance);
  return {Lerp(from.centre, to.centre, share), Lerp(from.across, to.across, share), distance};
}

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// Either direction may be zero, at an end of the path.
Vec2 Mitre(Vec2 arriving, Vec2 leaving) {
  const Vec2 tangent = Normalized(arriving + leaving);
  if (tangent == Vec2(0.f)) return LeftOf(arriving);
  const float narrowing = std::max(glm::dot(tangent, arriving), glm::dot(tangent, leaving));
  return LeftOf(tangent) / std::max(narrowing, 1.f / kLongestMitre);
}

class RibbonMesher {
 public:
  RibbonMesher(DrawList& list, const Affine& matrix, const RibbonStyle& style, float length)
      : m_List(list),
        m_Matrix(matrix),
        m_Style(style),
        m_Sprite(style.sprite ? style.sprite : Sprite::Disc()),
        m_Length(length) {}

  void AddSegment(const Section& from, const Section& to) const {
    // A plain band is the middle column of a disc drawn out, and its ends are that disc's halves.
    if (!m_Style.sprite) return AddPiece(from, to, 0.5f, 0.5f);
    const float tile = m_Style.tileLength;
    if (tile <= m_Length / kMostTiles) return AddPiece(from, to, from.distance / m_Length, to.distance / m_Length);

    const float shift = Repeat(m_Style.scrollSpeed * Time::Now(), 1.f);
    for (int i = FloorToInt(from.distance / tile - shift); (i + shift) * tile < to.distance; ++i) {
      const float tileStart = (i + shift) * tile;
      const float start = std::max(from.distance, tileStart);
      const float end = std::min(to.distance, tileStart + tile);
      AddPiece(Between(from, to, start), Between(from, to, end), (start - tileStart) / tile, (end - tileStart) / tile);
    }
  }

  /// `outwards` is -1 at the first point and 1 at the last.
  void AddEnd(const Section& end, float outwards) const {
    if (m_Style.sprite) return;
    Section tip = end;
    tip.centre -= LeftOf(end.across) * outwards * HalfWidthAt(end);
    AddPiece(end, tip, 0.5f, 1.f);
  }

 private:
  float HalfWidthAt(const Section& section) const { return m_Style.width.Evaluate(section.distance / m_Length) * 0.5f; }

  void AddPiece(const Section& from, const Section& to, float fromShare, float toShare) const {
    m_List.Add(*m_Sprite.GetData().texture, {Corner(from, fromShare, -1.f), Corner(to, toShare, -1.f),
                                             Corner(to, toShare, 1.f), Corner(from, fromShare, 1.f)});
  }

  Vertex Corner(const Section& section, float shareOfPicture, float side) const {
    const Rect& uv = m_Sprite.GetData().uv;
    Vertex vertex =
        Paint{.color = m_Style.color.Evaluate(section.distance / m_Length), .additive = m_Style.additive}.VertexAt(0.f);
    vertex.position = m_Matrix.Point(section.centre + section.across * side * HalfWidthAt(section));
    vertex.uv = uv.min + uv.Size() * Vec2(shareOfPicture, 0.5f + side * 0.5f);
    return vertex;
  }

  DrawList& m_List;
  const Affine& m_Matrix;
  const RibbonStyle& m_Style;
  Sprite m_Sprite;
  float m_Length;
};

/// The index of the next point that is not on top of this one, or the number of points.
size_t NextApart(std::span<const Vec2> points, size_t index) {
  size_t next = index + 1;
  while (next < points.size() && glm::distance(points[index], points[next]) < kShortestSegment) ++next;
  return next;
}

}  // namespace

void DrawRibbon(DrawList& list, const Affine& matrix, std::span<const Vec2> points, const RibbonStyle& style) {
  float length = 0.f;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  if (!std::isfinite(length) || length < kShortestSegment) return;

  const RibbonMesher mesher(list, matrix, style, length);
  Section previous{points.front(), Vec2(0.f), 0.f};
  for (size_t i = 0, next = 0; i < points.size(); i = next) {
    next = NextApart(points, i);
    const Vec2 step = points[i] - previous.centre;
    const Vec2 leaving = next < points.size() ? Normalized(points[next] - points[i]) : Vec2(0.f);
    const Section section{points[i], Mitre(Normalized(step), leaving), previous.distance + glm::length(step)};
    if (i == 0) {
      mesher.AddEnd(section, -1.f);
    } else {
      mesher.AddSegment(previous, section);
    }
    previous = section;
  }
  mesher.AddEnd(previous, 1.f);
}

}  // namespace driftshot
