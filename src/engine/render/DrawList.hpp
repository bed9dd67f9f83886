#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/render/SortingLayer.hpp"

namespace driftshot {

struct Texture;

struct Vertex {
  Vec2 position{0.f};  ///< In the world.
  Vec2 uv{0.f};
  Pixel color;  ///< With no alpha it adds light.
  Pixel flash;  ///< Laid over a picture's own colours.

  /// For a picture, x is how grey it is. For lettering, the two distances between which the ink lies.
  Vec2 shading{0.f};
};

/// Four corners in order around the edge. A triangle repeats its last.
using Quad = std::array<Vertex, 4>;

/// Everything that one camera sees in one frame, world and interface alike.
///
/// The scene is walked in hierarchy order, and each `Drawable` adds quads under the current sorting, fade and clip,
/// which it inherits from the objects above it. The quads are then painted by layer, by order, and as they were added.
/// A list keeps its memory from frame to frame.
class DrawList {
 public:
  /// What an object hands down to its children.
  struct State {
    int layer = 0;
    int order = 0;
    float alpha = 1.f;
    int clip = 0;
    int groupDepth = 0;
  };

  /// Quads that follow each other and share a texture and a clip.
  struct Run {
    std::uint64_t place = 0;
    const Texture* texture = nullptr;
    int clip = 0;
    int firstQuad = 0;
    int quadCount = 0;
  };

  /// Limits drawing to an area of the world, and perhaps to the inside or outside of a shape.
  struct Clip {
    Rect area;
    int shape = 0;  ///< The index of the clip that brought in the shape, or 0 for none.
    bool inverse = false;
    int firstMaskRun = 0;
    int maskRunCount = 0;
  };

  /// Empties the list, to take what lies within `view`. Given the sorting of a cover, a picture that hides all of the
  /// view, what would be painted below it is not taken at all: see `Behind`.
  void Begin(const Rect& view, std::optional<std::uint64_t> coverSorting = std::nullopt);

  /// The layer and order at which a run is painted, as one number: what sorts lower is painted before it.
  static std::uint64_t SortingOf(const Run& run);

  const State& Save() const { return m_State; }

  /// Undoes everything below since `state` was saved, and closes the groups that were opened.
  void Restore(const State& state);

  /// Paints what follows at a layer and order. Without a layer, `order` is added to the inherited one.
  void SortAt(SortingLayer layer, int order);

  /// Sorts what follows among itself, and then paints it as one thing at the current layer and order.
  void BeginGroup();

  /// Multiplies the alpha of what follows.
  void Fade(float alpha) { m_State.alpha *= alpha; }

  /// Cuts what follows to an upright rectangle of the world.
  void ClipTo(const Rect& area);

  /// What is added between these two is not shown, but cuts what follows to its own shape, by its alpha. An inverse
  /// mask cuts a hole instead. Of nested masks the innermost cuts by shape, and the outer ones by their bounds.
  void BeginMask();
  void EndMask(bool inverse = false);

  /// Lifts the fades and clips inherited since the innermost group began.
  void BreakFree();

  /// Whether nothing that is added now could be seen.
  bool Hidden() const {
    return m_State.alpha <= 0.f || VisibleArea().Width() <= 0.f || VisibleArea().Height() <= 0.f || Behind();
  }

  /// Whether what is added now would be painted below the cover that the list began with. A mask's shape is always
  /// taken, since what it cuts may be sorted above the cover.
  bool Behind() const;

  /// The part of the world that is in view and not clipped away.
  const Rect& VisibleArea() const { return m_Clips[m_State.clip].area; }

  /// Adds a quad, unless it is out of sight. The texture must last until the frame has been drawn.
  void Add(const Texture& texture, const Quad& quad);

  /// Adds a quad of a part of a picture that is one colour from side to side, changing evenly from its bottom to its
  /// top, and the same quad in those colours, for the plain texture: a plan of painting may mix that into the bands of
  /// colour below it instead of painting the picture.
  void Add(const Texture& texture, const Quad& quad, const Quad& plain);

  /// The plain copy of a quad added with one, unless its colours have changed since.
  const Quad* PlainCopyOf(int index) const;
  /// Whether any quad from `first` on, and before `end`, was added with a plain copy.
  bool AnyPlainCopy(int first, int end) const;

  /// Adds a quad that a plan of painting has cut from another, in no run: the plan says when it is painted.
  void AddCut(const Quad& quad) { m_Quads.push_back(quad); }

  /// Puts the runs in the order of painting.
  void Finish();

  const Rect& View() const { return m_Clips.front().area; }
  std::span<const Quad> Quads() const { return m_Quads; }
  std::span<Quad> Quads() { return m_Quads; }
  std::span<const Quad> QuadsOf(const Run& run) const { return Quads().subspan(run.firstQuad, run.quadCount); }
  std::span<const Run> Runs() const { return m_Runs; }
  std::span<const Run> MaskRuns() const { return m_MaskRuns; }
  const Clip& ClipAt(int index) const { return m_Clips[index]; }

 private:
  struct Group {
    State outside;
    size_t firstRun = 0;
  };

  void EndGroup();
  void SortRunsFrom(size_t first);
  void PushClip(const Clip& clip);

  struct PlainCopy {
    int quad;
    Quad plain;
    Quad added;
  };

  State m_State;
  std::vector<Quad> m_Quads;
  std::vector<PlainCopy> m_PlainCopies;
  std::vector<Run> m_Runs;
  std::vector<Run> m_MaskRuns;
  std::vector<Clip> m_Clips{Clip{}};
  std::vector<Group> m_Groups;

  std::optional<std::uint64_t> m_CoverSorting;
  bool m_RunIsOpen = false;
  bool m_InMask = false;
  size_t m_FirstMaskRun = 0;
  size_t m_FirstMaskQuad = 0;
};

/// The smallest upright rectangle around a quad.
inline Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : std::span(quad).subspan<1>()) bounds = Union(bounds, vertex.position);
  return bounds;
}

/// The smallest upright rectangle around some quads.
Rect BoundsOf(std::span<const Quad> quads);

/// The smallest upright rectangle around a rectangle that has been mapped.
Rect BoundsOf(const Affine& matrix, const Rect& rect);

}  // namespace driftshot
