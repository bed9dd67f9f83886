#include "engine/render/Hiders.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/render/QuadCut.hpp"
#include "engine/render/Texture.hpp"

namespace driftshot {
namespace {

/// As shares of the view: an opaque part smaller than this is not worth looking behind, and a cut that saves less
/// than this is not worth its quads.
constexpr float kLeastHider = 0.003f;
constexpr float kLeastSaving = 0.002f;
/// Beyond these, looking behind costs more time than it saves.
constexpr std::size_t kMostHiders = 32;
constexpr std::size_t kMostCuts = 8;
/// As a share of the view's height: the slices of one panel meet within this.
constexpr float kMeetingTolerance = 1e-4f;

/// Where an upright, solid quad lets nothing show through, if anywhere.
std::optional<Rect> OpaquePartOf(const Quad& quad, const Texture& texture) {
  const Rect bounds = BoundsOf(quad);
  if (texture.opaque) return bounds;
  if (texture.opaqueAreas.empty()) return std::nullopt;
  // Only a picture drawn the right way up and unturned maps its texture's upright areas to upright ones.
  const bool straight = quad[0].uv.y == quad[1].uv.y && quad[1].uv.x == quad[2].uv.x && quad[2].uv.y == quad[3].uv.y &&
                        quad[3].uv.x == quad[0].uv.x && quad[0].uv.x != quad[1].uv.x && quad[0].uv.y != quad[3].uv.y;
  if (!straight) return std::nullopt;
  const Vec2 uvFirst = quad[0].uv;
  const Vec2 uvSpan(quad[1].uv.x - uvFirst.x, quad[3].uv.y - uvFirst.y);
  const Vec2 first = quad[0].position;
  const Vec2 span(quad[1].position.x - first.x, quad[3].position.y - first.y);
  const Rect uvs{glm::min(quad[0].uv, quad[2].uv), glm::max(quad[0].uv, quad[2].uv)};
  std::optional<Rect> largest;
  for (const Rect& area : texture.opaqueAreas) {
    const Rect shared = Intersection(area, uvs);
    if (AreaOf(shared) <= 0.f) continue;
    const Vec2 one = first + (shared.min - uvFirst) / uvSpan * span;
    const Vec2 other = first + (shared.max - uvFirst) / uvSpan * span;
    const Rect mapped{glm::min(one, other), glm::max(one, other)};
    if (!largest || AreaOf(mapped) > AreaOf(*largest)) largest = mapped;
  }
  return largest;
}

}  // namespace

void Hiders::Clear(const Rect& view) {
  m_View = AreaOf(view);
  m_Tolerance = view.Height() * kMeetingTolerance;
  m_Rects.clear();
  m_MaskRects.clear();
}

bool Hiders::Near(const Rect& painted) const {
  return !m_Rects.empty() && AreaOf(Intersection(m_Around, painted)) > 0.f;
}

bool Hiders::Hide(const Rect& painted) const {
  return Near(painted) && std::ranges::any_of(m_Rects, [&](const Rect& hider) { return Encloses(hider, painted); });
}

bool Hiders::CutAround(const Quad& quad) {
  // Most quads are too small for any cut to save enough.
  const Rect whole = BoundsOf(quad);
  if (AreaOf(whole) < kLeastSaving * m_View || !IsCuttable(quad)) return false;
  m_Cuts.assign(1, whole);
  std::array<Rect, 4> pieces;
  for (const Rect& hider : m_Rects) {
    if (!hider.Overlaps(whole)) continue;
    m_Cutting.clear();
    for (const Rect& cut : m_Cuts) {
      const int count = Around(cut, hider, pieces);
      m_Cutting.insert(m_Cutting.end(), pieces.begin(), pieces.begin() + count);
    }
    // One that would cut the quad into too many pieces is let go; the larger ones have been taken.
    if (m_Cutting.size() > kMostCuts) continue;
    std::swap(m_Cuts, m_Cutting);
  }
  float left = 0.f;
  for (const Rect& cut : m_Cuts) left += AreaOf(cut);
  return AreaOf(whole) - left >= kLeastSaving * m_View;
}

void Hiders::Note(const Quad& quad, const Rect& painted, const DrawList::Run& run, const DrawList& list) {
  if (AreaOf(painted) < kLeastHider * m_View || !IsSolid(quad) || !IsUpright(quad)) return;
  const std::optional<Rect> opaque = OpaquePartOf(quad, *run.texture);
  if (!opaque) return;
  const DrawList::Clip& clip = list.ClipAt(run.clip);
  Rect hider = Intersection(*opaque, clip.area);
  if (clip.shape != 0) {
    // Inside a mask, only where the mask lets all of it through.
    if (clip.inverse) return;
    hider = Intersection(hider, MaskHider(clip.shape, list));
  }
  if (AreaOf(hider) >= kLeastHider * m_View) Add(hider);
}

Rect Hiders::MaskHider(int shape, const DrawList& list) {
  for (const auto& [known, hider] : m_MaskRects) {
    if (known == shape) return hider;
  }
  const DrawList::Clip& clip = list.ClipAt(shape);
  Rect hider;
  for (const DrawList::Run& run : list.MaskRuns().subspan(clip.firstMaskRun, clip.maskRunCount)) {
    for (const Quad& quad : list.QuadsOf(run)) {
      if (!IsSolid(quad) || !IsUpright(quad)) continue;
      const std::optional<Rect> opaque = OpaquePartOf(quad, *run.texture);
      if (opaque && AreaOf(*opaque) > AreaOf(hider)) hider = *opaque;
    }
  }
  m_MaskRects.emplace_back(shape, hider);
  return hider;
}

void Hiders::Add(Rect hider) {
  if (std::ranges::any_of(m_Rects, [&](const Rect& other) { return Encloses(other, hider); })) return;
  // The slices of a panel hide a part each, side by side: joined, they cut what is behind into fewer pieces.
  const auto meet = [&](float one, float other) { return std::abs(one - other) <= m_Tolerance; };
  for (auto other = m_Rects.begin(); other != m_Rects.end();) {
    const bool row = meet(other->min.y, hider.min.y) && meet(other->max.y, hider.max.y) &&
                     other->min.x <= hider.max.x + m_Tolerance && hider.min.x <= other->max.x + m_Tolerance;
    const bool column = meet(other->min.x, hider.min.x) && meet(other->max.x, hider.max.x) &&
                        other->min.y <= hider.max.y + m_Tolerance && hider.min.y <= other->max.y + m_Tolerance;
    if (!row && !column && !Encloses(hider, *other)) {
      ++other;
      continue;
    }
    // Where the two sides nearly meet, the narrower of them.
    if (row) {
      hider = {{std::min(other->min.x, hider.min.x), std::max(other->min.y, hider.min.y)},
               {std::max(other->max.x, hider.max.x), std::min(other->max.y, hider.max.y)}};
    }
    if (column) {
      hider = {{std::max(other->min.x, hider.min.x), std::min(other->min.y, hider.min.y)},
               {std::min(other->max.x, hider.max.x), std::max(other->max.y, hider.max.y)}};
    }
    m_Rects.erase(other);
    other = m_Rects.begin();
  }
  const auto larger = [](const Rect& one, const Rect& other) { return AreaOf(one) > AreaOf(other); };
  m_Rects.insert(std::ranges::upper_bound(m_Rects, hider, larger), hider);
  if (m_Rects.size() > kMostHiders) m_Rects.pop_back();
  m_Around = m_Rects.front();
  for (const Rect& rect : m_Rects) m_Around = Union(m_Around, rect);
}

}  // namespace driftshot
