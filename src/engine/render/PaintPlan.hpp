#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/render/Hiders.hpp"

namespace driftshot {

/// Of a finished list, the last run with a picture that hides all of the view, and the last such quad in it: nothing
/// painted before that can be seen.
struct Cover {
  std::size_t run;
  const Quad* quad;
};
std::optional<Cover> LastCoverOf(const DrawList& list);

/// The cheapest way to paint a finished list. What lies behind an opaque picture that fills the view is left out, and
/// flat washes of colour over the whole view, like the dims of windows, are folded into the colours of all that is
/// below them, and translucent bands of colour into the opaque ones below them. What the opaque middle of a large
/// picture hides is left out too, and an upright picture that it hides in part is cut down to the rest. A run is
/// brought forward to join an earlier one of its texture whenever it overlaps nothing in between, and an upright quad
/// that reaches past the view is cut down to the part of it in view. None of this changes a pixel but by a rounding of
/// a gradient's colours where it is cut or mixed. A plan keeps its memory from frame to frame.
class PaintPlan {
 public:
  static constexpr int kNone = -1;

  /// What one draw call paints.
  struct Batch {
    const Texture* texture;
    int clip;
    Rect bounds;
    int firstStroke;
    int lastStroke;
  };

  /// May change the colours and flashes of the list's quads, when washes over the whole view are folded into what is
  /// below them. `clear` is the colour that the view starts from.
  void Make(DrawList& list, Color clear = kBlack);

  /// Where one flat colour hides all that is behind it, the target is cleared to that instead.
  const std::optional<Color>& Background() const { return m_Background; }

  /// In the order of painting.
  std::span<const Batch> Batches() const { return m_Batches; }

  /// Visits a batch's runs in the order of painting.
  template <class Visit>
  void ForEachRun(const Batch& batch, const Visit& visit) const {
    for (int index = batch.firstStroke; index != kNone; index = m_Strokes[index].next) visit(m_Strokes[index].run);
  }

  /// About how many times over the view of the planned list gets painted.
  float Overdraw(const DrawList& list) const;

 private:
  /// A run, linked to the next of its batch.
  struct Stroke {
    DrawList::Run run;
    Rect bounds;
    int next = kNone;
  };

  /// Paints a cover, the quads of its run after it and the runs that follow.
  void PaintFromCover(const DrawList::Run& run, std::span<const DrawList::Run> after, DrawList& list);
  /// Folds the washes of `m_Order` into what is below them where it can, then adds what is left.
  void PaintInOrder(DrawList& list, Color clear);
  /// Folds a wash with a hole in it into what is below it all round the hole, and leaves it over the hole alone.
  /// Whether it could: not where the hole runs through much that cannot be cut.
  bool FoldWashAround(const Quad& wash, const DrawList::Run& run, const Rect& hole, DrawList& list,
                      glm::vec4* background);
  /// Mixes a translucent quad of the plain texture that is coloured by height alone, like a haze, or the plain copy of
  /// a picture's rows that are one colour across, into the opaque bands of colour under it, like a sky's, so that the
  /// view there is painted once. What is painted in between and misses it does not matter; around what it crosses, it
  /// is mixed, and over that it is painted as it was.
  void MixDownPlainWashes(DrawList& list);
  /// Mixes a wash into the bands of `m_Folded` that lie just under it, across the rows where nothing else lies between.
  /// Whether it could; if so, `m_Left` holds the stretches of it that still have to be painted, if any.
  bool MixDown(const Quad& wash, const Rect& washClip, DrawList& list);
  /// Leaves out of `m_Order` the quads that opaque ones painted after them hide, and cuts those that they hide in
  /// part down to what still shows.
  void LeaveOutWhatIsHidden(DrawList& list);
  /// Adds a run to a batch, or else each of its pieces that lie apart, or else to a batch of its own.
  void Add(const DrawList::Run& run, const DrawList& list);
  /// Cuts a run into `m_Pieces` where its quads lie apart: the last icon of one row and the card of the next have
  /// bounds that together cover the row's lettering, but each alone may still join an earlier batch.
  bool SplitApart(const DrawList::Run& run, const DrawList& list);
  void AddWhole(const DrawList::Run& run, const DrawList& list);
  void Join(const Stroke& stroke, Batch* batch);
  Batch* EarliestBatchFor(const Stroke& stroke, const DrawList& list);
  bool Overlaps(const Batch& batch, const Rect& area) const;

  std::optional<Color> m_Background;
  std::vector<Stroke> m_Strokes;
  std::vector<Batch> m_Batches;
  std::vector<DrawList::Run> m_Pieces;
  std::vector<DrawList::Run> m_Order;
  std::vector<DrawList::Run> m_Folded;
  /// For each run of `m_Folded` while washes are mixed down: where it paints, and whether it is all bands of colour.
  struct Looks {
    Rect bounds;
    bool backdrop = false;
    bool known = false;  ///< Worked out when first needed.
  };
  std::vector<Looks> m_FoldedLooks;
  /// The bounds of each quad of the list, as far as they have been asked for.
  std::vector<Rect> m_QuadBounds;
  const Rect& BoundsAt(int quad, const DrawList& list);
  std::vector<size_t> m_Under;
  std::vector<Rect> m_Open;
  std::vector<Rect> m_Left;
  Hiders m_Hiders;
};

}  // namespace driftshot
