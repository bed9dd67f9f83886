/*
 * Gathers the quads of one view into runs that share a texture, a clip and a sorting, and then
 * sorts the runs instead of the quads. Begin must come first and Finish last; between them, Add
 * places a quad by m_State, which the other calls change and Restore puts back. Clips are only
 * appended and are named by index, so earlier runs keep theirs when the state moves on.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <limits>

namespace driftshot {
namespace {

// A run's place packs its layer, its order and its turn into one number that sorts by all three.
constexpr int kTurnBits = 24;
constexpr int kOrderBits = 32;
// The biases make negative values sort below positive ones as unsigned numbers: order -1 becomes
// 2147483647 and order 0 becomes 2147483648. Eight bits are left at the top, so a layer must lie
// from -128 to 127.
constexpr std::int64_t kLayerBias = 128;
constexpr std::int64_t kOrderBias = std::int64_t{1} << (kOrderBits - 1);

// Inside out, so that a union with the first quad gives just that quad's bounds.
constexpr Rect kNowhere{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

// The turn must stay below 16777216, or it would spill into the order.
std::uint64_t PlaceOf(const DrawList::State& state, size_t turn) {
  const std::uint64_t layer = state.layer + kLayerBias;
  const std::uint64_t order = state.order + kOrderBias;
  return (layer << kOrderBits | order) << kTurnBits | turn;
}

void FadeQuad(Quad& quad, float alpha) {
  for (Vertex& vertex : quad) {
    Pixel& color = vertex.color;
    // Red, green and blue fade too, since a colour with no alpha still adds light. The half rounds
    // to nearest: 255 at alpha 0.5 becomes 128.
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b, &color.a}) *channel = *channel * alpha + 0.5f;
  }
}

}  // namespace

void DrawList::Begin(const Rect& view, std::optional<std::uint64_t> coverSorting) {
  m_CoverSorting = coverSorting;
  m_State = {};
  m_Quads.clear();
  m_PlainCopies.clear();
  m_Runs.clear();
  m_MaskRuns.clear();
  m_Groups.clear();
  // Clip 0 is the view itself, which a fresh state refers to.
  m_Clips.assign(1, {.area = view});
  m_RunIsOpen = m_InMask = false;
}

std::uint64_t DrawList::SortingOf(const Run& run) { return run.place >> kTurnBits; }

bool DrawList::Behind() const {
  if (!m_CoverSorting || m_InMask) return false;
  // A group is painted as one thing at the sorting that it has among what is outside it.
  const State& outermost = m_Groups.empty() ? m_State : m_Groups.front().outside;
  // At the cover's own sorting nothing counts as behind, so the cover itself is still taken.
  return PlaceOf(outermost, 0) >> kTurnBits < *m_CoverSorting;
}

void DrawList::Restore(const State& state) {
  while (std::ssize(m_Groups) > state.groupDepth) EndGroup();
  m_State = state;
}

void DrawList::SortAt(SortingLayer layer, int order) {
  // The order is worked out first, but a given layer replaces both: order 2 inside order 5 gives 7
  // without a layer, and 2 with one.
  m_State.order = layer ? order : m_State.order + order;
  if (layer) m_State.layer = layer.Rank();
}

void DrawList::BeginGroup() {
  m_Groups.push_back({m_State, m_Runs.size()});
  m_State.layer = m_State.order = 0;
  ++m_State.groupDepth;
  m_RunIsOpen = false;
}

void DrawList::EndGroup() {
  const Group& group = m_Groups.back();
  SortRunsFrom(group.firstRun);
  // The sorted positions become the turns, which freezes the inner order. With the group at order
  // 5, runs 10 and 11 of orders 3 and -1 swap, then both take order 5 with turns 10 and 11.
  for (size_t turn = group.firstRun; turn < m_Runs.size(); ++turn) m_Runs[turn].place = PlaceOf(group.outside, turn);
  m_Groups.pop_back();
  // After sorting, the last run need not hold the newest quads, so it must not be extended.
  m_RunIsOpen = false;
}

void DrawList::ClipTo(const Rect& area) {
  // Copied with its mask shape, so that a rectangle inside a mask is still cut by the mask.
  Clip clip = m_Clips[m_State.clip];
  clip.area = Intersection(clip.area, area);
  PushClip(clip);
}

void DrawList::BeginMask() {
  m_InMask = true;
  m_RunIsOpen = false;
  m_FirstMaskRun = m_MaskRuns.size();
  m_FirstMaskQuad = m_Quads.size();
}

void DrawList::EndMask(bool inverse) {
  m_InMask = m_RunIsOpen = false;
  const Rect bounds = BoundsOf(Quads().subspan(m_FirstMaskQuad));
  // An inverse mask leaves everything around its shape in sight, so its bounds cannot narrow the
  // area.
  PushClip({.area = inverse ? VisibleArea() : Intersection(VisibleArea(), bounds),
            .shape = static_cast<int>(m_Clips.size()),
            .inverse = inverse,
            .firstMaskRun = static_cast<int>(m_FirstMaskRun),
            .maskRunCount = static_cast<int>(m_MaskRuns.size() - m_FirstMaskRun)});
}

void DrawList::PushClip(const Clip& clip) {
  m_State.clip = static_cast<int>(m_Clips.size());
  m_Clips.push_back(clip);
}

void DrawList::BreakFree() {
  const State outside = m_Groups.empty() ? State{} : m_Groups.back().outside;
  m_State.alpha = outside.alpha;
  m_State.clip = outside.clip;
}

void DrawList::Add(const Texture& texture, const Quad& quad) {
  // A quad shrunk to a line or a point paints nothing, yet would cost a draw call.
  const Rect bounds = BoundsOf(quad);
  if (Hidden() || bounds.Width() <= 0.f || bounds.Height() <= 0.f || !bounds.Overlaps(VisibleArea())) return;

  std::vector<Run>& runs = m_InMask ? m_MaskRuns : m_Runs;
  const std::uint64_t place = PlaceOf(m_State, runs.size());
  // The turn is shifted away before comparing, since it differs for every new run.
  const bool continues = m_RunIsOpen && runs.back().texture == &texture && runs.back().clip == m_State.clip &&
                         runs.back().place >> kTurnBits == place >> kTurnBits;
  if (!continues) runs.push_back({place, &texture, m_State.clip, static_cast<int>(m_Quads.size())});
  ++runs.back().quadCount;
  m_RunIsOpen = true;

  m_Quads.push_back(quad);
  if (m_State.alpha < 1.f && !m_InMask) FadeQuad(m_Quads.back(), m_State.alpha);
}

void DrawList::Add(const Texture& texture, const Quad& quad, const Quad& plain) {
  const size_t before = m_Quads.size();
  Add(texture, quad);
  // An unchanged count means that the quad was out of sight and was not added.
  if (m_Quads.size() == before || m_InMask) return;
  PlainCopy& copy = m_PlainCopies.emplace_back(static_cast<int>(before), plain, m_Quads.back());
  if (m_State.alpha < 1.f) FadeQuad(copy.plain, m_State.alpha);
}

const Quad* DrawList::PlainCopyOf(int index) const {
  // Copies are added in rising order of quad index, which the binary search relies on.
  const auto found = std::ranges::lower_bound(m_PlainCopies, index, {}, &PlainCopy::quad);
  if (found == m_PlainCopies.end() || found->quad != index) return nullptr;
  const Quad& now = m_Quads[index];
  for (size_t corner = 0; corner < now.size(); ++corner) {
    if (now[corner].color != found->added[corner].color || now[corner].flash != found->added[corner].flash) {
      return nullptr;
    }
  }
  return &found->plain;
}

bool DrawList::AnyPlainCopy(int first, int end) const {
  const auto found = std::ranges::lower_bound(m_PlainCopies, first, {}, &PlainCopy::quad);
  return found != m_PlainCopies.end() && found->quad < end;
}

void DrawList::Finish() {
  Restore({});
  SortRunsFrom(0);
}

void DrawList::SortRunsFrom(size_t first) {
  // No two places are equal, so this is stable without the memory that a stable sort would ask for.
  std::ranges::sort(std::span(m_Runs).subspan(first), {}, &Run::place);
}

Rect BoundsOf(std::span<const Quad> quads) {
  Rect bounds = kNowhere;
  for (const Quad& quad : quads) bounds = Union(bounds, BoundsOf(quad));
  return bounds;
}

Rect BoundsOf(const Affine& matrix, const Rect& rect) {
  // Each axis adds its absolute reach: a square of side 2 turned by 45 degrees gets bounds about
  // 2.83 wide.
  return Rect::Around(matrix.Point(rect.Centre()),
                      glm::abs(matrix.x) * rect.Width() + glm::abs(matrix.y) * rect.Height());
}

}  // namespace driftshot
