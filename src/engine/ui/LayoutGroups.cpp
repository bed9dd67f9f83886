/*
 * Sizes and positions the children of rows, columns and grids, one axis at a time. `ContentLength`
 * adds up what the children need, padding included; `Arrange` measures the room inside the padding
 * and writes each child's rectangle through `Put`. Both go through `Member`, so a child that it
 * leaves out takes up neither room nor spacing. Widths have to be settled before heights, since
 * wrapped content and a grid's row count depend on them. The setters arrange nothing themselves
 * and only mark the layout as dirty.
 */
#include "engine/ui/LayoutGroups.hpp"

#include "engine/scene/SceneObject.hpp"

namespace driftshot {
namespace {

/// Keeps a row that fits exactly from losing its last cell to rounding.
constexpr float kFitTolerance = 0.01f;

bool SizesItself(const RectTransform& child, Axis axis) {
  if (const auto fitter = child.Object().Get<SizeFitter>(); fitter && fitter->Fits(axis)) return true;
  const auto element = child.Object().Get<LayoutElement>();
  // Asks whether the length is set, not what it is: a preferred width of 0 still counts.
  return element && (axis == kHorizontal ? element->Values().preferredWidth : element->Values().preferredHeight);
}

/// Only what has content can make do with less room: a label wraps, a picture would be squashed.
bool HasContent(const RectTransform& child) {
  bool found = false;
  child.Object().ForEach<Measurable>([&](const Measurable&) { found = true; });
  return found;
}

float MinLength(const RectTransform& child, Axis axis) {
  const auto element = child.Object().Get<LayoutElement>();
  return element ? element->Values().minSize[axis] : 0.f;
}

}  // namespace

void LayoutGroup::SetAlignment(ChildAlignment alignment) {
  m_Alignment = alignment;
  MarkLayoutDirty(Rectangle());
}

// A child without a `RectTransform` gives null too, so callers must skip nulls. In a group that is
// itself doomed, the doomed children keep their places.
RectTransform* LayoutGroup::Member(int index) const {
  const SceneObject& child = *Object().Child(index);
  // Children that are about to go give up their places at once, so that a list can be refilled within a frame.
  if (!child.ActiveSelf() || (child.IsDoomed() && !Object().IsDoomed())) return nullptr;
  return child.Get<RectTransform>().Get();
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  // Relies on the order of `ChildAlignment`, three to a row: `LowerCenter` is 7, so 7 % 3 = 1
  // gives half the slack at the left and 7 / 3 = 2 all of it above. Content that is too long makes
  // the slack negative, and when centred sticks out equally at both ends.
  const int index = static_cast<int>(m_Alignment);
  const float share = (axis == kHorizontal ? index % 3 : index / 3) * 0.5f;
  return m_Padding.before[axis] + (Room(axis) - length) * share;
}

void LayoutGroup::Put(RectTransform& child, Axis axis, float start, float length) {
  Place place = child.GetPlace();
  place.anchorMin = place.anchorMax = {0.f, 1.f};
  // With both anchors on one point, `sizeDelta` is the size itself. The other axis therefore takes
  // the current size, or a child that was stretched would lose its length there.
  place.sizeDelta = child.Size();
  place.sizeDelta[axis] = length;
  // Starts count downwards but y points up, hence the signs: a start of 10, a length of 40 and a
  // pivot at 0.5 give -10 - 20 = -30.
  place.position[axis] = axis == kHorizontal ? start + length * place.pivot.x : -start - length * (1.f - place.pivot.y);
  child.SetPlace(place);
}

LinearLayout::LinearLayout(Axis direction, const Settings& settings)
    : LayoutGroup(settings.padding, settings.alignment),
      m_Direction(direction),
      m_Spacing(settings.spacing),
      m_Sizing{settings.widths, settings.heights},
      m_Reversed(settings.reversed) {}

void LinearLayout::SetReversed(bool reversed) {
  m_Reversed = reversed;
  MarkLayoutDirty(Rectangle());
}

// Under `Own`, a child that does not size itself keeps the length it has now.
float LinearLayout::LengthOf(const RectTransform& child, Axis axis) const {
  const bool asks = m_Sizing[axis] != Sizing::Own || SizesItself(child, axis);
  return asks ? PreferredLength(child, axis) : child.Size()[axis];
}

// A positive `flexible` wins under every sizing. `Fill` gives a share of 1 only to children that
// do not size themselves.
float LinearLayout::FlexibilityOf(const RectTransform& child) const {
  const auto element = child.Object().Get<LayoutElement>();
  if (element && element->Values().flexible > 0.f) return element->Values().flexible;
  return m_Sizing[m_Direction] == Sizing::Fill && !SizesItself(child, m_Direction) ? 1.f : 0.f;
}

// A flexible child starts from its minimum, not its content, so that equal shares come out equal:
// two without a minimum get 150 each of 300, whatever they hold.
float LinearLayout::BaseLengthOf(const RectTransform& child) const {
  return FlexibilityOf(child) > 0.f ? MinLength(child, m_Direction) : LengthOf(child, m_Direction);
}

float LinearLayout::ShrinkageOf(const RectTransform& child) const {
  const bool shrinks = m_Sizing[m_Direction] == Sizing::Preferred && HasContent(child);
  return shrinks ? BaseLengthOf(child) - MinLength(child, m_Direction) : 0.f;
}

// Sums the lengths along the line and takes the longest across it. Flexible children count with
// their full `LengthOf` here, not with the minimum that `ArrangeAlong` starts from.
float LinearLayout::ContentLength(Axis axis) const {
  float length = 0.f;
  int count = 0;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const RectTransform* child = Member(i);
    if (!child) continue;
    const float own = LengthOf(*child, axis);
    length = axis == m_Direction ? length + own + (count++ > 0 ? m_Spacing : 0.f) : std::max(length, own);
  }
  return length + PaddingAlong(axis);
}

void LinearLayout::Arrange(Axis axis) { axis == m_Direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong() {
  const int childCount = Object().ChildCount();
  // Makes up for the spacing that the loop adds once too often: three children of 50 with a
  // spacing of 10 give -10 + 180 = 170.
  float length = -m_Spacing;
  float flexibility = 0.f;
  float shrinkage = 0.f;
  for (int i = 0; i < childCount; ++i) {
    const RectTransform* child = Member(i);
    if (!child) continue;
    length += BaseLengthOf(*child) + m_Spacing;
    flexibility += FlexibilityOf(*child);
    shrinkage += ShrinkageOf(*child);
  }

  const float spare = Room(m_Direction) - length;
  const float growth = spare > 0.f && flexibility > 0.f ? spare / flexibility : 0.f;
  const float squeeze = spare < -kFitTolerance && shrinkage > 0.f ? std::min(-spare / shrinkage, 1.f) : 0.f;
  // Any growth uses up all the spare room, so alignment shows only when nothing is flexible or the
  // line is too long.
  float start = AlignedStart(m_Direction, length + growth * flexibility - squeeze * shrinkage);
  for (int i = 0; i < childCount; ++i) {
    RectTransform* child = Member(m_Reversed ? childCount - 1 - i : i);
    if (!child) continue;
    const float own = BaseLengthOf(*child) + growth * FlexibilityOf(*child) - squeeze * ShrinkageOf(*child);
    Put(*child, m_Direction, start, own);
    start += own + m_Spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    RectTransform* child = Member(i);
    if (!child) continue;
    // Across the line, `Fill` overrules even a child that sizes itself.
    float length = m_Sizing[axis] == Sizing::Fill ? Room(axis) : LengthOf(*child, axis);
    if (m_Sizing[axis] == Sizing::Preferred && HasContent(*child)) length = std::min(length, Room(axis));
    Put(*child, axis, AlignedStart(axis, length), length);
  }
}

GridLayout::GridLayout(const Settings& settings)
    : LayoutGroup(settings.padding, settings.alignment),
      m_CellSize(settings.cellSize),
      m_Spacing(settings.spacing),
      m_Columns(settings.columns) {}

void GridLayout::SetColumns(int columns) {
  m_Columns = columns;
  MarkLayoutDirty(Rectangle());
}

int GridLayout::MemberCount() const {
  int count = 0;
  for (int i = 0; i < Object().ChildCount(); ++i) count += Member(i) != nullptr;
  return count;
}

int GridLayout::Columns() const {
  if (m_Columns > 0) return m_Columns;
  const float pitch = std::max(m_CellSize.x + m_Spacing.x, 1.f);
  // The last cell needs no spacing after it, so one is added to the room: cells of 100 with a
  // spacing of 10 in 320 give 330 / 110 = 3. There is at least one column, which callers rely on
  // when they divide.
  return std::max(1, FloorToInt((Room(kHorizontal) + m_Spacing.x + kFitTolerance) / pitch));
}

float GridLayout::LengthOfCells(Axis axis, int count) const {
  return count > 0 ? count * m_CellSize[axis] + (count - 1) * m_Spacing[axis] : 0.f;
}

float GridLayout::ContentLength(Axis axis) const {
  const int members = MemberCount();
  const int columns = Columns();
  // Rows are rounded up: 7 members in 3 columns give 9 / 3 = 3.
  const int cells = axis == kHorizontal ? std::min(members, columns) : (members + columns - 1) / columns;
  return LengthOfCells(axis, cells) + PaddingAlong(axis);
}

void GridLayout::Arrange(Axis axis) {
  const int members = MemberCount();
  const int columns = Columns();
  const int rows = (members + columns - 1) / columns;
  int cell = 0;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    RectTransform* child = Member(i);
    if (!child) continue;
    const int row = cell / columns;
    const int index = axis == kHorizontal ? cell % columns : row;
    // Across, each row counts its own cells: with 7 members in 3 columns the last row has 7 - 6 =
    // 1, and is aligned as a single cell.
    const int count = axis == kHorizontal ? std::min(columns, members - row * columns) : rows;
    const float start = AlignedStart(axis, LengthOfCells(axis, count)) + index * (m_CellSize + m_Spacing)[axis];
    Put(*child, axis, start, m_CellSize[axis]);
    ++cell;
  }
}

}  // namespace driftshot
