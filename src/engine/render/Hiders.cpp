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
  const Rect bounds = BoundsOf({&quad, 1});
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

void Hiders::Clear(const DrawList& list) {
  m_List = &list;
  m_View = AreaOf(list.View());
  m_Tolerance = list.View().Height() * kMeetingTolerance;
  m_Hiders.clear();
  m_MaskRects.clear();
}

bool Hiders::Near(const Rect& painted) const {
  return !m_Hiders.empty() && AreaOf(Intersection(m_Around, painted)) > 0.f;
}

bool Hiders::Hide(const Rect& painted, int fade) const {
  return Near(painted) && std::ranges::any_of(m_Hiders, [&](const Hider& hider) {
           return Encloses(hider.area, painted) && Covers(hider, fade);
         });
}

bool Hiders::CutAround(const Quad& quad, int fade) {
  if (!IsCuttable(quad)) return false;
  const Rect whole = BoundsOf({&quad, 1});
  m_Cuts.assign(1, whole);
  std::array<Rect, 4> pieces;
  for (const Hider& hider : m_Hiders) {
    if (!hider.area.Overlaps(whole) || !Covers(hider, fade)) continue;
    m_Cutting.clear();
    for (const Rect& cut : m_Cuts) {
      const int count = Around(cut, hider.area, pieces);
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
  // Within its fade, a quad is opaque where its picture is if it is not faded any further.
  const std::uint8_t alpha = list.FadingAt(run.fade).alpha;
  const bool solid =
      alpha > 0 && std::ranges::all_of(quad, [&](const Vertex& vertex) { return vertex.color.a == alpha; });
  if (AreaOf(painted) < kLeastHider * m_View || !solid || !IsUpright(quad)) return;
  const std::optional<Rect> opaque = OpaquePartOf(quad, *run.texture);
  if (!opaque) return;
  const DrawList::Clip& clip = list.ClipAt(run.clip);
  Rect hider = Intersection(*opaque, clip.area);
  if (clip.shape != 0) {
    // Inside a mask, only where the mask lets all of it through.
    if (clip.inverse) return;
    hider = Intersection(hider, MaskHider(clip.shape, list));
  }
  if (AreaOf(hider) >= kLeastHider * m_View) Add({hider, run.fade});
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

void Hiders::Add(Hider hider) {
  const auto holds = [&](const Hider& other) { return Encloses(other.area, hider.area) && Covers(other, hider.fade); };
  if (std::ranges::any_of(m_Hiders, holds)) return;
  // The slices of a panel hide a part each, side by side: joined, they cut what is behind into fewer pieces.
  const auto meet = [&](float one, float other) { return std::abs(one - other) <= m_Tolerance; };
  Rect& area = hider.area;
  for (auto other = m_Hiders.begin(); other != m_Hiders.end();) {
    const Rect& known = other->area;
    const bool row = meet(known.min.y, area.min.y) && meet(known.max.y, area.max.y) &&
                     known.min.x <= area.max.x + m_Tolerance && area.min.x <= known.max.x + m_Tolerance;
    const bool column = meet(known.min.x, area.min.x) && meet(known.max.x, area.max.x) &&
                        known.min.y <= area.max.y + m_Tolerance && area.min.y <= known.max.y + m_Tolerance;
    if (other->fade != hider.fade || (!row && !column && !Encloses(area, known))) {
      ++other;
      continue;
    }
    // Where the two sides nearly meet, the narrower of them.
    if (row) {
      area = {{std::min(known.min.x, area.min.x), std::max(known.min.y, area.min.y)},
              {std::max(known.max.x, area.max.x), std::min(known.max.y, area.max.y)}};
    }
    if (column) {
      area = {{std::max(known.min.x, area.min.x), std::min(known.min.y, area.min.y)},
              {std::min(known.max.x, area.max.x), std::max(known.max.y, area.max.y)}};
    }
    m_Hiders.erase(other);
    other = m_Hiders.begin();
  }
  const auto larger = [](const Hider& one, const Hider& other) { return AreaOf(one.area) > AreaOf(other.area); };
  m_Hiders.insert(std::ranges::upper_bound(m_Hiders, hider, larger), hider);
  if (m_Hiders.size() > kMostHiders) m_Hiders.pop_back();
  m_Around = m_Hiders.front().area;
  for (const Hider& other : m_Hiders) {
    m_Around = {glm::min(m_Around.min, other.area.min), glm::max(m_Around.max, other.area.max)};
  }
}

}  // namespace driftshot
