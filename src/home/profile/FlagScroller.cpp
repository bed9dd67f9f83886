/*
 * Shows flags as toggles in a list that asks for its cells by index. `Init` stores the flags,
 * `GetCellView` fills a cell from them, and a toggle that comes on passes its `countryID` to the
 * flag's action.
 */
#include "home/profile/FlagScroller.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"

namespace driftshot {

void FlagToggle::Bind(const FlagData& flag, Owner owner) {
  countryID = flag.countryID;
  m_ToggleAction = flag.toggleAction;
  FlagImage->SetSprite(flag.flagImage);
  toggle->SetGroup(flag.group);
  toggle->onValueChanged.Add(owner, [this](bool on) { ToggleOnOff(on); });
}

void FlagToggle::ToggleOnOff(bool on) const {
  // Going off is ignored, so a change of flag reports just the new one. The action must be set, as
  // an empty one would throw.
  if (on) m_ToggleAction(countryID);
}

void FlagCellView::SetData(const FlagData& data, bool isMyCounty) {
  // A reused cell still has its last listener, which must go before `Bind` adds another.
  toggle->onValueChanged.Clear();
  Bind(data, this);
  toggle->SetOnWithoutNotify(isMyCounty);
  CodeText->SetText(countryID);
}

void FlagScroller::Init(std::vector<FlagData> flags) {
  hScroller->SetSource(this);
  _data = std::move(flags);
  hScroller->ReloadData();
}

void FlagScroller::JumpButton_OnClick(int index) {
  hScroller->JumpToDataIndex(index, {scrollerOffsetSlider, cellOffsetSlider, hScrollerTweenTime});
}

Ref<ListCell> FlagScroller::GetCellView(RecycledList& list, int dataIndex, int) {
  const auto cell = list.GetCellView(cellViewTemplate).As<FlagCellView>();
  cell->Object().SetName(fmt::format("Cell {}", dataIndex));
  cell->SetData(_data[dataIndex], dataIndex == MyIndex);
  return cell;
}

}  // namespace driftshot
