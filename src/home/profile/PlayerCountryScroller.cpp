/*
 * Turns the flag sprites of one folder into a recycled list of countries. LoadData makes a record
 * for each sprite and reloads the list, whose cells GetCellView ties to records by index. A press
 * goes from the cell to the controller, which updates the records, and their events switch the
 * marks on the cells.
 */
#include "home/profile/PlayerCountryScroller.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "home/profile/PlayerProfileData.hpp"

namespace driftshot {

void PlayerCountryData::SetSelected(bool selected) {
  // The exchange hands back the old value, so listeners hear only of a real change.
  if (std::exchange(_selected, selected) != selected) SelectedChanged.Invoke(selected);
}

void PlayerCountryCellView::OnCreate() {
  ItemSelectButton->onClick.Add(this, [this] {
    // The selection is updated first, so m_Action runs with the records already settled.
    OnSelected();
    if (m_Action) m_Action(m_CountryCode, DataIndex);
  });
}

void PlayerCountryCellView::SetData(int index, std::shared_ptr<PlayerCountryData> record, SelectedAction onSelected,
                                    CountryAction action) {
  // A reused cell would otherwise still follow its former record, and show that country's mark on
  // this one.
  if (_data) _data->SelectedChanged.RemoveAll(this);
  _data = std::move(record);
  DataIndex = index;
  selected = std::move(onSelected);
  m_Action = std::move(action);
  container->SetActive(_data != nullptr);
  if (!_data) return;

  CountryFlag->SetSprite(_data->CountryFlag);
  m_CountryCode = _data->CountryCode;
  _data->SelectedChanged.Add(this, &PlayerCountryCellView::SelectedChanged);
  // The event tells only of later changes, so the present state is shown here.
  SelectedChanged(_data->Selected());
}

void PlayerCountryCellView::SelectedChanged(bool isSelected) { Selected->SetActive(isSelected); }

void PlayerCountryCellView::OnSelected() const {
  if (selected) selected(*this);
}

void PlayerCountryScrollerController::InitialiseScroller(CountryAction action) {
  scroller->SetSource(this);
  m_ActionCall = std::move(action);
  LoadData();
}

void PlayerCountryScrollerController::LoadData() {
  // Cells may still share the old records, so these lose their listeners before being dropped.
  for (const auto& record : std::exchange(_data, {})) record->SelectedChanged.Clear();
  for (const Sprite& flag : Sprite::AllIn(kFlagFolder)) {
    PlayerCountryData& record = *_data.emplace_back(std::make_shared<PlayerCountryData>());
    record.CountryCode = flag.Name();
    record.CountryFlag = flag;
  }
  ReloadScroller();
}

void PlayerCountryScrollerController::CellViewSelected(const PlayerCountryCellView& cell) {
  // With three records and a press on index 1, they get false, true, false.
  for (int i = 0; i < std::ssize(_data); ++i) _data[i]->SetSelected(i == cell.DataIndex);
}

Ref<ListCell> PlayerCountryScrollerController::GetCellView(RecycledList& list, int dataIndex, int) {
  const auto cell = list.GetCellView(cellViewTemplate).As<PlayerCountryCellView>();
  cell->Object().SetName(fmt::format("Cell {}", dataIndex));
  cell->SetData(
      dataIndex, _data[dataIndex], [this](const PlayerCountryCellView& chosen) { CellViewSelected(chosen); },
      m_ActionCall);
  return cell;
}

}  // namespace driftshot
