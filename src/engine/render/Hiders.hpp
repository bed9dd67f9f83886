#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawList.hpp"

namespace driftshot {

/// Where opaque quads let nothing show through, gathered by a plan of painting that goes from the last quad painted
/// back to the first: each of them hides what is painted before it. Kept largest first, and only the largest few.
class Hiders {
 public:
  /// Starts again for a list whose view is `view`.
  void Clear(const Rect& view);

  /// Whether any hider lies over part of an area. Most quads are small and lie clear of every one.
  bool Near(const Rect& painted) const;

  /// Whether one hider hides all of an area.
  bool Hide(const Rect& painted) const;

  /// Cuts an upright quad into the pieces that the hiders leave in sight, none if they hide it all between them.
  /// Whether that saves enough to be worth more quads.
  bool CutAround(const Quad& quad);

  /// The pieces of the quad cut last.
  std::span<const Rect> Pieces() const { return m_Cuts; }

  /// Notes where a quad painted in a run lets nothing show through, if that is large enough to hide much.
  void Note(const Quad& quad, const Rect& painted, const DrawList::Run& run, const DrawList& list);

 private:
  /// Where the shape of a mask lets all through, as far as one of its quads says.
  Rect MaskHider(int shape, const DrawList& list);
  /// Adds a hider, joined to those that it lies beside edge to edge, unless one of them holds it already.
  void Add(Rect hider);

  float m_View = 0.f;
  float m_Tolerance = 0.f;
  std::vector<Rect> m_Rects;
  Rect m_Around;
  std::vector<std::pair<int, Rect>> m_MaskRects;
  std::vector<Rect> m_Cuts;
  std::vector<Rect> m_Cutting;
};

}  // namespace driftshot
