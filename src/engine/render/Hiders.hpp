#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawList.hpp"

namespace driftshot {

/// Where opaque quads let nothing show through, gathered by a plan of painting that goes from the last quad painted
/// back to the first: each of them hides what is painted before it. Kept largest first, and only the largest few.
///
/// A quad that is opaque within a fade hides only what lies within the same fade: a window fading in as one picture
/// shows its panel no more where its cards cover it, but all that is behind the window shows through.
class Hiders {
 public:
  /// Starts again for a list.
  void Clear(const DrawList& list);

  /// Whether any hider lies over part of an area. Most quads are small and lie clear of every one.
  bool Near(const Rect& painted) const;

  /// Whether one hider hides all of an area painted under a fade.
  bool Hide(const Rect& painted, int fade) const;

  /// Cuts an upright quad painted under a fade into the pieces that the hiders leave in sight, none if they hide it
  /// all between them. Whether that saves enough to be worth more quads.
  bool CutAround(const Quad& quad, int fade);

  /// The pieces of the quad cut last.
  std::span<const Rect> Pieces() const { return m_Cuts; }

  /// Notes where a quad painted in a run lets nothing show through, if that is large enough to hide much.
  void Note(const Quad& quad, const Rect& painted, const DrawList::Run& run, const DrawList& list);

 private:
  struct Hider {
    Rect area;
    int fade = 0;
  };

  /// Whether a hider hides what is painted under a fade.
  bool Covers(const Hider& hider, int fade) const { return m_List->FadesWithin(fade, hider.fade); }
  /// Where the shape of a mask lets all through, as far as one of its quads says.
  Rect MaskHider(int shape, const DrawList& list);
  /// Adds a hider, joined to those of its fade that it lies beside edge to edge, unless one of them holds it already.
  void Add(Hider hider);

  const DrawList* m_List = nullptr;
  float m_View = 0.f;
  float m_Tolerance = 0.f;
  std::vector<Hider> m_Hiders;
  Rect m_Around;
  std::vector<std::pair<int, Rect>> m_MaskRects;
  std::vector<Rect> m_Cuts;
  std::vector<Rect> m_Cutting;
};

}  // namespace driftshot
