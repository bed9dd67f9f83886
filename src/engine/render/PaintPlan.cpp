#include "engine/render/PaintPlan.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "engine/render/QuadCut.hpp"
#include "engine/render/Texture.hpp"

namespace driftshot {
namespace {

/// As a share of the view's height. Less than half a pixel, so that a cover which rounding left short still counts.
constexpr float kCoverTolerance = 1e-4f;

float AreaOf(const Quad& quad) {
  const Affine diagonals{quad[2].position - quad[0].position, quad[3].position - quad[1].position};
  return std::abs(diagonals.Determinant()) * 0.5f;
}

bool LeavesWhole(const DrawList::Clip& clip, const Rect& area) { return clip.shape == 0 && Encloses(clip.area, area); }

bool IsFlat(const Quad& quad) {
  return quad[0].flash.a == 0 &&
         std::ranges::all_of(quad, [&](const Vertex& vertex) { return vertex.color == quad[0].color; });
}

/// Whether a quad is cut evenly, coloured alike from side to side, and without a flash: its colour then depends on
/// the height alone.
bool IsLevel(const Quad& quad) {
  return quad[0].color == quad[1].color && quad[3].color == quad[2].color &&
         std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.flash == Pixel{}; }) && IsCuttable(quad);
}

/// A colour from 0 to 1 in each channel, with its alpha already multiplied in, as the graphics card blends it.
glm::vec4 Unit(const Pixel& pixel) { return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.f; }

Pixel FromUnit(const glm::vec4& colour) {
  const glm::vec4 bytes = glm::round(glm::clamp(colour, 0.f, 1.f) * 255.f);
  return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g), static_cast<std::uint8_t>(bytes.b),
          static_cast<std::uint8_t>(bytes.a)};
}

/// The colour of a level quad at a height, unrounded.
glm::vec4 LevelAt(const Quad& quad, float y) {
  const float share = (y - quad[0].position.y) / (quad[3].position.y - quad[0].position.y);
  return glm::mix(Unit(quad[0].color), Unit(quad[3].color), share);
}

/// The part of the view that a cover must hide.
Rect CoveredView(const DrawList& list) {
  return Rect::Around(list.View().Centre(), list.View().Size() - list.View().Height() * kCoverTolerance);
}

/// A flat colour laid over all of the view, such as the dim behind a window. Over a cover it changes every pixel in
/// the same way, and so can be folded into the cover's own colours: the view is painted once instead of twice.
bool IsWash(const Quad& quad, const DrawList::Run& run, const DrawList& list) {
  const Pixel& tint = quad[0].color;
  const bool blends = tint.r <= tint.a && tint.g <= tint.a && tint.b <= tint.a;
  return run.texture->kind == Texture::Kind::White && blends && IsFlat(quad) && quad[0].flash == Pixel{} &&
         IsUpright(quad) && LeavesWhole(list.ClipAt(run.clip), CoveredView(list)) &&
         Encloses(BoundsOf(quad), CoveredView(list));
}

/// The last quad of a run that hides the whole view, if any does.
const Quad* CoverIn(const DrawList::Run& run, const DrawList& list) {
  const Rect view = CoveredView(list);
  const DrawList::Clip& clip = list.ClipAt(run.clip);
  if (!run.texture->opaque || !LeavesWhole(clip, view)) return nullptr;
  for (const Quad& quad : list.QuadsOf(run) | std::views::reverse) {
    if (IsSolid(quad) && IsUpright(quad) && Encloses(BoundsOf(quad), view)) return &quad;
  }
  return nullptr;
}

/// Whether a quad's colours can take a wash over it: its flash, if it has one, would otherwise go on after the wash.
bool TakesWashInColour(const Quad& quad, const Texture& texture) {
  return texture.kind == Texture::Kind::DistanceField || (texture.kind == Texture::Kind::White && quad[0].flash.a == 0);
}

/// A flash goes on after a quad's tint, so a wash over the quad joins the flash it already has.
Pixel FlashUnder(const glm::vec4& wash, const Pixel& flash) { return FromUnit(wash + Unit(flash) * (1.f - wash.a)); }

/// Shows a quad as it would look under a wash.
void TintUnder(const glm::vec4& wash, const Texture& texture, Quad& quad) {
  if (TakesWashInColour(quad, texture)) {
    for (Vertex& vertex : quad) {
      const glm::vec4 colour = Unit(vertex.color);
      vertex.color = FromUnit(glm::vec4(glm::vec3(colour) * (1.f - wash.a) + glm::vec3(wash) * colour.a, colour.a));
    }
  } else {
    for (Vertex& vertex : quad) vertex.flash = FlashUnder(wash, vertex.flash);
  }
}

/// A flat colour laid over a whole view is folded into every quad before it and into the view's background, which
/// must then be opaque: each of them is shown as it would look under the wash, and the view is painted once less.
void FoldWash(const glm::vec4& wash, std::span<const DrawList::Run> below, DrawList& list, glm::vec4* background) {
  for (const DrawList::Run& run : below) {
    for (Quad& quad : list.Quads().subspan(run.firstQuad, run.quadCount)) TintUnder(wash, *run.texture, quad);
  }
  if (background) *background = wash + *background * (1.f - wash.a);
}

/// Of a wash over the whole view but for a hole that a mask cuts in it, like the shade round what a lesson points
/// at, the bounds of the hole.
std::optional<Rect> HoleInWash(const Quad& quad, const DrawList::Run& run, const DrawList& list) {
  const DrawList::Clip& clip = list.ClipAt(run.clip);
  if (clip.shape == 0 || !clip.inverse || !Encloses(clip.area, CoveredView(list))) return std::nullopt;
  const Pixel& tint = quad[0].color;
  const bool blends = tint.r <= tint.a && tint.g <= tint.a && tint.b <= tint.a;
  if (run.texture->kind != Texture::Kind::White || !blends || !IsFlat(quad) || quad[0].flash != Pixel{} ||
      !IsUpright(quad) || !Encloses(BoundsOf(quad), CoveredView(list))) {
    return std::nullopt;
  }
  const DrawList::Clip& shape = list.ClipAt(clip.shape);
  std::optional<Rect> hole;
  for (const DrawList::Run& mask : list.MaskRuns().subspan(shape.firstMaskRun, shape.maskRunCount)) {
    const Rect bounds = BoundsOf(list.QuadsOf(mask));
    hole = hole ? Union(*hole, bounds) : bounds;
  }
  if (hole) hole = Intersection(*hole, list.View());
  return hole;
}

/// As a share of the view's size: a small part of a pixel, but enough that no rounding takes a corner on the view's
/// edge past it.
constexpr float kViewInset = 1e-5f;

/// Cuts the upright quads that reach past the view down to the part of them in it, like the bands of a sky and sea
/// that run far to either side. A driver that paints with the processor clips a call in which any corner lies out of
/// view into loose triangles, and then paints every tile that they cross the slow way, where it would otherwise copy
/// the rows of each upright rectangle. Cut a hair inside the view, the corners stay in it whatever the rounding.
void CutToView(DrawList& list) {
  const Rect view = list.View();
  const Rect inside = Rect::Around(view.Centre(), view.Size() * (1.f - 2.f * kViewInset));
  for (Quad& quad : list.Quads()) {
    const Rect bounds = BoundsOf(quad);
    if (Encloses(inside, bounds) || !bounds.Overlaps(inside) || !IsCuttable(quad)) continue;
    quad = CutOut(quad, Intersection(bounds, inside));
  }
}

}  // namespace

std::optional<Cover> LastCoverOf(const DrawList& list) {
  const std::span runs = list.Runs();
  for (size_t index = runs.size(); index-- > 0;) {
    if (const Quad* cover = CoverIn(runs[index], list)) return Cover{index, cover};
  }
  return std::nullopt;
}

void PaintPlan::Make(DrawList& list, Color clear) {
  m_Strokes.clear();
  m_Batches.clear();
  m_Background.reset();
  m_Order.clear();
  CutToView(list);

  const std::span runs = list.Runs();
  if (const std::optional<Cover> cover = LastCoverOf(list)) {
    DrawList::Run rest = runs[cover->run];
    const int hidden = static_cast<int>(cover->quad - list.QuadsOf(rest).data());
    rest.firstQuad += hidden;
    rest.quadCount -= hidden;
    PaintFromCover(rest, runs.subspan(cover->run + 1), list);
    return PaintInOrder(list, clear);
  }
  m_Order.assign(runs.begin(), runs.end());
  PaintInOrder(list, clear);
}

void PaintPlan::PaintInOrder(DrawList& list, Color clear) {
  // Behind a cover that is a picture, the background does not show.
  const bool covered = !m_Order.empty() && CoverIn(m_Order.front(), list) && !m_Background;
  std::optional<glm::vec4> background;
  if (!covered) {
    const Pixel base = Pixel::From(m_Background.value_or(clear));
    if (base.a == UINT8_MAX) background = Unit(base);
  }
  bool folded = false;
  if (covered || background) {
    m_Folded.clear();
    for (const DrawList::Run& run : m_Order) {
      DrawList::Run piece{run.place, run.texture, run.clip, run.firstQuad, 0};
      for (int index = run.firstQuad; index < run.firstQuad + run.quadCount; ++index) {
        const Quad quad = list.Quads()[index];
        if (IsWash(quad, run, list)) {
          if (piece.quadCount > 0) m_Folded.push_back(piece);
          const glm::vec4 wash = Unit(quad[0].color);
          FoldWash(wash, m_Folded, list, background ? &*background : nullptr);
          folded = true;
          piece = {run.place, run.texture, run.clip, index + 1, 0};
          continue;
        }
        if (const std::optional<Rect> hole = HoleInWash(quad, run, list)) {
          if (piece.quadCount > 0) m_Folded.push_back(piece);
          if (FoldWashAround(quad, run, *hole, list, background ? &*background : nullptr)) {
            folded = true;
          } else {
            m_Folded.push_back({run.place, run.texture, run.clip, index, 1});
          }
          piece = {run.place, run.texture, run.clip, index + 1, 0};
          continue;
        }
        ++piece.quadCount;
      }
      if (piece.quadCount > 0) m_Folded.push_back(piece);
    }
    std::swap(m_Order, m_Folded);
  }
  if (folded && background) m_Background = FromUnit(*background).ToColor();
  MixDownPlainWashes(list);
  LeaveOutWhatIsHidden(list);
  for (const DrawList::Run& run : m_Order) Add(run, list);
}

bool PaintPlan::FoldWashAround(const Quad& wash, const DrawList::Run& run, const Rect& hole, DrawList& list,
                               glm::vec4* background) {
  // Beyond this share of the view, what stays under the wash costs more than folding it saves.
  constexpr float kMostKept = 0.5f;
  // The wash stays as it is over the hole and over all that the hole cuts through and that cannot be cut there, so
  // that nothing is shown half under the wash twice.
  Rect kept = hole;
  for (bool grew = true; grew;) {
    grew = false;
    for (const DrawList::Run& below : m_Folded) {
      const Rect& clipArea = list.ClipAt(below.clip).area;
      for (const Quad& quad : list.QuadsOf(below)) {
        const Rect painted = Intersection(BoundsOf(quad), clipArea);
        if (AreaOf(Intersection(painted, kept)) <= 0.f || Encloses(kept, painted) || IsCuttable(quad)) continue;
        kept = Union(kept, painted);
        grew = true;
      }
    }
  }
  const float view = AreaOf(list.View());
  if (AreaOf(kept) > kMostKept * view) return false;

  const glm::vec4 tint = Unit(wash[0].color);
  m_Pieces.clear();
  if (background) {
    // The background under the hole shows through untinted, while all round it takes the wash.
    Quad base = CutOut(wash, kept);
    for (Vertex& vertex : base) vertex.color = FromUnit(*background);
    m_Pieces.push_back({run.place, run.texture, 0, static_cast<int>(list.Quads().size()), 1});
    list.AddCut(base);
    *background = tint + *background * (1.f - tint.a);
  }
  std::array<Rect, 4> around;
  for (const DrawList::Run& below : m_Folded) {
    const Rect& clipArea = list.ClipAt(below.clip).area;
    int shownFrom = below.firstQuad;
    for (int index = below.firstQuad; index < below.firstQuad + below.quadCount; ++index) {
      Quad& quad = list.Quads()[index];
      const Rect bounds = BoundsOf(quad);
      const Rect painted = Intersection(bounds, clipArea);
      if (AreaOf(Intersection(painted, kept)) <= 0.f) {
        TintUnder(tint, *below.texture, quad);
        continue;
      }
      if (Encloses(kept, painted)) continue;
      // Cut across the edge of what stays under the wash: the part inside is left as it is.
      if (index > shownFrom) m_Pieces.push_back({below.place, below.texture, below.clip, shownFrom, index - shownFrom});
      shownFrom = index + 1;
      const Quad whole = quad;
      const int first = static_cast<int>(list.Quads().size());
      list.AddCut(CutOut(whole, Intersection(bounds, kept)));
      const int count = Around(bounds, kept, around);
      for (const Rect& piece : std::span(around).first(count)) {
        Quad cut = CutOut(whole, piece);
        TintUnder(tint, *below.texture, cut);
        list.AddCut(cut);
      }
      m_Pieces.push_back({below.place, below.texture, below.clip, first, count + 1});
    }
    const int end = below.firstQuad + below.quadCount;
    if (end > shownFrom) m_Pieces.push_back({below.place, below.texture, below.clip, shownFrom, end - shownFrom});
  }
  m_Pieces.push_back({run.place, run.texture, run.clip, static_cast<int>(list.Quads().size()), 1});
  list.AddCut(CutOut(wash, kept));
  std::swap(m_Folded, m_Pieces);
  return true;
}

namespace {

/// Beyond this, a run is more than bands of colour and the washes already mixed into them.
constexpr int kMostBackdropBands = 512;

/// Whether a run is bands of opaque plain colour that change with height alone, like a sky's or the sea's.
bool IsBackdrop(const DrawList::Run& run, const DrawList& list) {
  if (run.texture->kind != Texture::Kind::White || list.ClipAt(run.clip).shape != 0 ||
      run.quadCount > kMostBackdropBands) {
    return false;
  }
  return std::ranges::all_of(list.QuadsOf(run), [](const Quad& band) { return IsSolid(band) && IsLevel(band); });
}

/// Takes `hole` out of each of the rectangles.
void TakeOut(const Rect& hole, std::vector<Rect>& rects) {
  std::array<Rect, 4> around;
  for (size_t index = rects.size(); index-- > 0;) {
    if (AreaOf(Intersection(rects[index], hole)) <= 0.f) continue;
    const Rect whole = rects[index];
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(index));
    const int count = Around(whole, hole, around);
    for (const Rect& piece : std::span(around).first(count)) {
      if (AreaOf(piece) > 0.f) rects.push_back(piece);
    }
  }
}

bool AnyOverlaps(const std::vector<Rect>& rects, const Rect& area) {
  return std::ranges::any_of(rects, [&](const Rect& rect) { return AreaOf(Intersection(rect, area)) > 0.f; });
}

/// Adds the part of an opaque band under a part of a wash, as the two would look together: in strips, so that its
/// colours stay within half a step of the true mix, which changes with the square of the height where both the wash
/// and the band change.
void AddMixed(const Quad& band, const Quad& wash, const Rect& mixed, DrawList& list) {
  constexpr int kMostStrips = 8;
  const glm::vec4 bandChange = glm::abs(LevelAt(band, mixed.max.y) - LevelAt(band, mixed.min.y));
  const float washChange = std::abs(LevelAt(wash, mixed.max.y).a - LevelAt(wash, mixed.min.y).a);
  const float worst = washChange * std::max({bandChange.r, bandChange.g, bandChange.b}) * 255.f / 4.f;
  const int strips = std::clamp(static_cast<int>(std::ceil(std::sqrt(worst / 0.5f))), 1, kMostStrips);
  for (int strip = 0; strip < strips; ++strip) {
    const float from = mixed.min.y + mixed.Height() * static_cast<float>(strip) / static_cast<float>(strips);
    const float to = strip + 1 == strips
                         ? mixed.max.y
                         : mixed.min.y + mixed.Height() * static_cast<float>(strip + 1) / static_cast<float>(strips);
    Quad part = CutOut(band, {{mixed.min.x, from}, {mixed.max.x, to}});
    for (Vertex& vertex : part) {
      const glm::vec4 over = LevelAt(wash, vertex.position.y);
      vertex.color = FromUnit(over + LevelAt(band, vertex.position.y) * (1.f - over.a));
    }
    list.AddCut(part);
  }
}

}  // namespace

const Rect& PaintPlan::BoundsAt(int quad, const DrawList& list) {
  while (std::ssize(m_QuadBounds) <= quad) {
    m_QuadBounds.push_back(BoundsOf(list.Quads()[m_QuadBounds.size()]));
  }
  return m_QuadBounds[quad];
}

void PaintPlan::MixDownPlainWashes(DrawList& list) {
  m_QuadBounds.clear();
  m_Folded.clear();
  m_FoldedLooks.clear();
  const auto keep = [&](const DrawList::Run& run) {
    m_Folded.push_back(run);
    m_FoldedLooks.emplace_back();
  };
  for (const DrawList::Run& run : m_Order) {
    if (list.ClipAt(run.clip).shape != 0) {
      keep(run);
      continue;
    }
    const bool white = run.texture->kind == Texture::Kind::White;
    if (!white && !list.AnyPlainCopy(run.firstQuad, run.firstQuad + run.quadCount)) {
      keep(run);
      continue;
    }
    // What is left of the run, as it is painted: a wash that is mixed goes, and one mixed in part leaves the rest.
    DrawList::Run piece{run.place, run.texture, run.clip, run.firstQuad, 0};
    for (int index = run.firstQuad; index < run.firstQuad + run.quadCount; ++index) {
      // Copies, since the list grows as bands are mixed.
      const Quad quad = list.Quads()[index];
      const Quad* copy = white ? &quad : list.PlainCopyOf(index);
      if (!copy || IsSolid(*copy) || !IsLevel(*copy)) {
        ++piece.quadCount;
        continue;
      }
      const Quad wash = *copy;
      // What came before it in the run is looked under too.
      const bool pending = piece.quadCount > 0;
      if (pending) keep(piece);
      if (!MixDown(wash, list.ClipAt(run.clip).area, list)) {
        // It stays where it was, and the run goes on unbroken.
        if (pending) {
          m_Folded.pop_back();
          m_FoldedLooks.pop_back();
        }
        ++piece.quadCount;
        continue;
      }
      piece = {run.place, run.texture, run.clip, index + 1, 0};
      if (!m_Left.empty()) {
        // What still has to be painted is painted as it was, from the picture.
        keep(
            {run.place, run.texture, run.clip, static_cast<int>(list.Quads().size()), static_cast<int>(m_Left.size())});
        for (const Rect& left : m_Left) list.AddCut(CutOut(quad, left));
      }
    }
    if (piece.quadCount > 0) keep(piece);
  }
  std::swap(m_Order, m_Folded);
}

bool PaintPlan::MixDown(const Quad& wash, const Rect& washClip, DrawList& list) {
  // Beyond this share of the wash, what it still has to be painted over costs more than mixing the rest saves.
  constexpr float kMostKept = 0.75f;
  // Beyond this many, the wash is cut into more pieces than mixing it is worth.
  constexpr size_t kMostKeptParts = 3;
  // The bands may fall short of the wash by a rounding.
  constexpr float kShortfall = 1e-4f;
  const Rect painted = Intersection(BoundsOf(wash), washClip);
  const float area = AreaOf(painted);
  m_Left.clear();
  if (area <= 0.f) return false;

  // From the last painted back: the first thing under each part of the wash must be an opaque band, or else the wash
  // stays as it is over the bounds of what is there. What lies under a band is hidden by it, whatever it is.
  std::vector<Rect>& open = m_Open;
  open.assign(1, painted);
  std::vector<Rect>& kept = m_Left;
  float keptArea = 0.f;
  m_Under.clear();
  for (size_t index = m_Folded.size(); index-- > 0 && !open.empty();) {
    const DrawList::Run& below = m_Folded[index];
    const Rect& clipArea = list.ClipAt(below.clip).area;
    Looks& looks = m_FoldedLooks[index];
    if (!looks.known) {
      looks = {Intersection(BoundsOf(list.QuadsOf(below)), clipArea), IsBackdrop(below, list), true};
    }
    if (!looks.bounds.Overlaps(painted)) continue;
    const bool backdrop = looks.backdrop;
    bool under = false;
    for (int quad = below.firstQuad + below.quadCount; quad-- > below.firstQuad;) {
      const Rect bounds = Intersection(Intersection(BoundsAt(quad, list), clipArea), painted);
      if (AreaOf(bounds) <= 0.f || !AnyOverlaps(open, bounds)) continue;
      if (backdrop) {
        under = true;
        TakeOut(bounds, open);
        continue;
      }
      // What it crosses stays under the wash, joined with any part already kept that it meets, so that no part of
      // the wash is painted twice.
      Rect box = bounds;
      for (bool grew = true; grew;) {
        grew = false;
        for (size_t other = kept.size(); other-- > 0;) {
          if (!kept[other].Overlaps(box)) continue;
          box = Union(box, kept[other]);
          keptArea -= AreaOf(kept[other]);
          kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(other));
          grew = true;
        }
      }
      kept.push_back(box);
      keptArea += AreaOf(box);
      if (keptArea > kMostKept * area || kept.size() > kMostKeptParts) return false;
      TakeOut(box, open);
    }
    if (under) m_Under.push_back(index);
  }
  float uncovered = 0.f;
  for (const Rect& rect : open) uncovered += AreaOf(rect);
  if (uncovered > area * kShortfall || m_Under.empty()) return false;

  // All round those kept, the wash is mixed.
  std::vector<Rect>& mixed = m_Open;
  mixed.assign(1, painted);
  for (const Rect& box : kept) TakeOut(box, mixed);
  std::vector<Rect> unmixed;
  for (const size_t index : m_Under) {
    DrawList::Run& below = m_Folded[index];
    const int first = static_cast<int>(list.Quads().size());
    for (int quad = below.firstQuad; quad < below.firstQuad + below.quadCount; ++quad) {
      const Quad band = list.Quads()[quad];
      const Rect bounds = BoundsOf(band);
      if (!AnyOverlaps(mixed, bounds)) {
        list.AddCut(band);
        continue;
      }
      unmixed.assign(1, bounds);
      for (const Rect& part : mixed) TakeOut(part, unmixed);
      for (const Rect& piece : unmixed) list.AddCut(CutOut(band, piece));
      for (const Rect& part : mixed) {
        const Rect under = Intersection(bounds, part);
        if (AreaOf(under) > 0.f) AddMixed(band, wash, under, list);
      }
    }
    below = {below.place, below.texture, below.clip, first, static_cast<int>(list.Quads().size()) - first};
    // Bands of colour they stay, but too many of them are no longer worth mixing into.
    m_FoldedLooks[index].backdrop = below.quadCount <= kMostBackdropBands;
    m_FoldedLooks[index].bounds = Intersection(BoundsOf(list.QuadsOf(below)), list.ClipAt(below.clip).area);
  }
  return true;
}

void PaintPlan::LeaveOutWhatIsHidden(DrawList& list) {
  m_Hiders.Clear(list.View());
  m_Folded.clear();
  // From the last painted back, so that every hider found covers what is still to come.
  for (const DrawList::Run& run : m_Order | std::views::reverse) {
    const Rect& clipArea = list.ClipAt(run.clip).area;
    int shownEnd = run.firstQuad + run.quadCount;
    for (int index = shownEnd; index-- > run.firstQuad;) {
      // The list grows as pieces go in.
      const Quad quad = list.Quads()[index];
      const Rect painted = Intersection(BoundsOf(quad), clipArea);
      const bool hidden = m_Hiders.Hide(painted);
      if (hidden || (m_Hiders.Near(painted) && m_Hiders.CutAround(quad))) {
        if (index + 1 < shownEnd) {
          m_Folded.push_back({run.place, run.texture, run.clip, index + 1, shownEnd - index - 1});
        }
        shownEnd = index;
        if (hidden) continue;
        const int firstCut = static_cast<int>(list.Quads().size());
        for (const Rect& piece : m_Hiders.Pieces()) list.AddCut(CutOut(quad, piece));
        const int cuts = static_cast<int>(m_Hiders.Pieces().size());
        if (cuts > 0) m_Folded.push_back({run.place, run.texture, run.clip, firstCut, cuts});
      }
      m_Hiders.Note(quad, painted, run, list);
    }
    if (shownEnd > run.firstQuad) {
      m_Folded.push_back({run.place, run.texture, run.clip, run.firstQuad, shownEnd - run.firstQuad});
    }
  }
  std::ranges::reverse(m_Folded);
  std::swap(m_Order, m_Folded);
}

void PaintPlan::PaintFromCover(const DrawList::Run& run, std::span<const DrawList::Run> after, DrawList& list) {
  // A flat cover is the background; the washes over either kind are folded into it as into all else.
  const Quad& cover = list.Quads()[run.firstQuad];
  const bool flat = run.texture->kind == Texture::Kind::White && IsFlat(cover);
  if (flat) {
    m_Background = cover.front().color.ToColor();
  } else {
    m_Order.push_back({run.place, run.texture, run.clip, run.firstQuad, 1});
  }
  if (run.quadCount > 1) m_Order.push_back({run.place, run.texture, run.clip, run.firstQuad + 1, run.quadCount - 1});
  m_Order.insert(m_Order.end(), after.begin(), after.end());
}

void PaintPlan::Add(const DrawList::Run& run, const DrawList& list) {
  const Stroke stroke{run, Intersection(BoundsOf(list.QuadsOf(run)), list.View())};
  Batch* batch = EarliestBatchFor(stroke, list);
  if (!batch && SplitApart(run, list)) {
    for (const DrawList::Run& piece : m_Pieces) AddWhole(piece, list);
    return;
  }
  Join(stroke, batch);
}

bool PaintPlan::SplitApart(const DrawList::Run& run, const DrawList& list) {
  // Beyond this, the pieces are more likely a cloud of particles, where the pieces would only cost time.
  constexpr std::size_t kMostPieces = 8;
  m_Pieces.clear();
  if (run.quadCount < 2 ||
      std::ranges::none_of(m_Batches, [&](const Batch& batch) { return batch.texture == run.texture; })) {
    return false;
  }
  Rect around;
  for (int index = run.firstQuad; index < run.firstQuad + run.quadCount; ++index) {
    const Rect bounds = BoundsOf(list.Quads()[index]);
    if (m_Pieces.empty() || !around.Overlaps(bounds)) {
      if (m_Pieces.size() == kMostPieces) return false;
      m_Pieces.push_back({run.place, run.texture, run.clip, index, 0});
      around = bounds;
    }
    around = Union(around, bounds);
    ++m_Pieces.back().quadCount;
  }
  return m_Pieces.size() > 1;
}

void PaintPlan::AddWhole(const DrawList::Run& run, const DrawList& list) {
  const Stroke stroke{run, Intersection(BoundsOf(list.QuadsOf(run)), list.View())};
  Join(stroke, EarliestBatchFor(stroke, list));
}

void PaintPlan::Join(const Stroke& stroke, Batch* batch) {
  const int index = static_cast<int>(m_Strokes.size());
  m_Strokes.push_back(stroke);
  if (batch) {
    m_Strokes[std::exchange(batch->lastStroke, index)].next = index;
    batch->bounds = Union(batch->bounds, stroke.bounds);
  } else {
    m_Batches.push_back({stroke.run.texture, stroke.run.clip, stroke.bounds, index, index});
  }
}

PaintPlan::Batch* PaintPlan::EarliestBatchFor(const Stroke& stroke, const DrawList& list) {
  const DrawList::Clip& clip = list.ClipAt(stroke.run.clip);
  const auto suits = [&](const Batch& batch) {
    if (batch.texture != stroke.run.texture) return false;
    return batch.clip == stroke.run.clip ||
           (LeavesWhole(clip, stroke.bounds) && LeavesWhole(list.ClipAt(batch.clip), stroke.bounds));
  };

  const auto first = std::ranges::find_if(m_Batches, suits);
  if (first == m_Batches.end()) return nullptr;
  const Rect painted = Intersection(stroke.bounds, clip.area);
  Batch* earliest = nullptr;
  for (Batch& batch : std::span(first + 1, m_Batches.end()) | std::views::reverse) {
    if (suits(batch)) earliest = &batch;
    if (Overlaps(batch, painted)) return earliest;
  }
  return &*first;
}

bool PaintPlan::Overlaps(const Batch& batch, const Rect& area) const {
  if (!batch.bounds.Overlaps(area)) return false;
  for (int index = batch.firstStroke; index != kNone; index = m_Strokes[index].next) {
    if (m_Strokes[index].bounds.Overlaps(area)) return true;
  }
  return false;
}

float PaintPlan::Overdraw(const DrawList& list) const {
  float painted = 0.f;
  for (const Stroke& stroke : m_Strokes) {
    for (const Quad& quad : list.QuadsOf(stroke.run)) {
      const Rect bounds = BoundsOf(quad);
      if (AreaOf(bounds) <= 0.f) continue;
      painted += AreaOf(quad) * AreaOf(Intersection(bounds, list.ClipAt(stroke.run.clip).area)) / AreaOf(bounds);
    }
  }
  return painted > 0.f ? painted / AreaOf(list.View()) : 0.f;
}

}  // namespace driftshot
