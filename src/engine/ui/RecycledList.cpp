/*
 * Shows a long list with few objects by turning the scroll offset into a range of row indices.
 * ReloadData measures the rows through the source and moves the content; OnViewChanged then
 * shelves rows that left the range and shows those that entered. Shelved rows wait in m_Spare
 * until the source asks for one through GetCellView. m_Active stays sorted by row index, in step
 * with the content's children.
 */
#include "engine/ui/RecycledList.hpp"

#include "engine/ui/Ui.hpp"

namespace driftshot {

RecycledList::RecycledList(const Settings& settings)
    : ScrollView({.axis = settings.axis}), m_Spacing(settings.spacing), m_Padding(settings.padding) {}

void RecycledList::OnAttached() {
  ScrollView::OnAttached();
  if (!Object().Get<Mask>()) Object().Add<Mask>();
  const Builder content = Ui("Content", ScrollAxis() == kVertical ? TopBand(0.f) : LeftBand(0.f));
  content.Spawn({Object()})->SetAsFirstSibling();
  // Until this is set, Content() falls back on the first child.
  SetContent(content.Get<RectTransform>());
  m_Shelf = Ui("Spare rows").Hidden().Spawn({Object()});
}

void RecycledList::ReloadData(float progress) {
  // An empty range shelves every row, even a held one.
  RecycleOutside(0, 0, false);
  // With no rows, moving the content shows none, so each is asked for once, at the final position.
  m_Rows.clear();
  std::vector<Row> rows = MeasureRows();
  Content().SetLength(ScrollAxis(), rows.empty() ? 0.f : rows.back().end + m_Padding);
  SetProgress(progress);
  m_Rows = std::move(rows);
  // Called outright, since SetProgress reports only a change of offset or view length, and a
  // reload may cause neither.
  OnViewChanged();
}

std::vector<RecycledList::Row> RecycledList::MeasureRows() {
  // A negative count would turn into a huge unsigned size, so it becomes 0.
  std::vector<Row> rows(m_SourceOwner ? std::max(m_Source->GetNumberOfCells(*this), 0) : 0);
  float start = m_Padding;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // With padding 10, spacing 5 and lengths 40 and 60, the rows span 10 to 50 and 55 to 115, and
    // the content is 125 long.
    rows[i] = {start, start + m_Source->GetCellViewSize(*this, i)};
    start = rows[i].end + m_Spacing;
  }
  return rows;
}

void RecycledList::JumpToDataIndex(int index, const Jump& jump) {
  if (m_Rows.empty()) return;
  const Row& row = m_Rows[std::clamp(index, 0, RowCount() - 1)];
  // With both shares 0.5, a row from 300 to 400 in a view of 600 gives 350 - 300 = 50, which
  // centres it. GlideTo clamps the result to the ends.
  GlideTo(LerpUnclamped(row.start, row.end, jump.cellOffset) - ViewLength() * jump.viewOffset, jump.seconds);
}

Ref<ListCell> RecycledList::GetCellView(const Template& row) {
  // Spares are matched by name alone, so templates with equal names share them.
  const auto spare =
      std::ranges::find_if(m_Spare, [&](Ref<ListCell> cell) { return cell->m_TemplateName == row.Name(); });
  if (spare == m_Spare.end()) {
    const Ref<ListCell> cell = row.Instantiate({Content().Object()})->Get<ListCell>();
    cell->m_TemplateName = row.Name();
    return cell;
  }
  const Ref<ListCell> cell = *spare;
  m_Spare.erase(spare);
  cell->Object().SetParent(Content().Object(), Keep::LocalPose);
  return cell;
}

Ref<ListCell> RecycledList::CellAt(int index) const {
  const auto found = std::ranges::find(m_Active, index, [](Ref<ListCell> cell) { return cell->RowIndex(); });
  return found == m_Active.end() ? nullptr : *found;
}

void RecycledList::OnViewChanged() {
  if (!m_SourceOwner) return;
  // Both searches need starts and ends in ascending order. A row that only touches an edge of the
  // view is left out: at offset 50, a row from 10 to 50 is not shown.
  const int first = std::ranges::upper_bound(m_Rows, Offset(), {}, &Row::end) - m_Rows.begin();
  const int end = std::ranges::lower_bound(m_Rows, Offset() + ViewLength(), {}, &Row::start) - m_Rows.begin();
  // Recycling comes first so that the rows just shelved can serve the ones about to appear.
  RecycleOutside(first, end, IsDragging());
  for (int index = first; index < end; ++index) {
    if (!CellAt(index)) ShowRow(index);
  }
}

void RecycledList::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  m_Held = event.pressed;
}

void RecycledList::RecycleOutside(int first, int end, bool keepHeld) {
  std::erase_if(m_Active, [&](Ref<ListCell> cell) {
    if (cell->RowIndex() >= first && cell->RowIndex() < end) return false;
    // The row under the finger may be passing its drag on to the list, and must stay to go on doing so.
    if (keepHeld && m_Held && m_Held->IsWithin(cell->Object())) return false;
    cell->Object().SetParent(m_Shelf, Keep::LocalPose);
    m_Spare.push_back(cell);
    return true;
  });
}

void RecycledList::ShowRow(int index) {
  const Ref<ListCell> cell = m_Source->GetCellView(*this, index, index);
  const auto [start, end] = m_Rows[index];
  const Place band =
      ScrollAxis() == kVertical ? TopBand(end - start).Shifted(0.f, -start) : LeftBand(end - start).Shifted(start, 0.f);
  cell->Rectangle().SetPlace(band.Pivot(0.5f, 0.5f));
  // Set only after the source has filled the row in, so during that call RowIndex() still gives
  // the old index, or -1 for a new row.
  cell->m_RowIndex = index;

  const auto next = std::ranges::upper_bound(m_Active, index, {}, [](Ref<ListCell> row) { return row->RowIndex(); });
  // The place in m_Active doubles as the sibling index, so it is taken before the insertion.
  cell->Object().SetSiblingIndex(static_cast<int>(next - m_Active.begin()));
  m_Active.insert(next, cell);
}

}  // namespace driftshot
