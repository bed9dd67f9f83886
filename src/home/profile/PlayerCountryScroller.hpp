/*
 * Splits a selectable country list into records, cells and a controller that feeds the list.
 * Selection lives in the records and not in the cells, because a cell is reused for other
 * countries as the list moves. The controller must have its scroller and template set before
 * InitialiseScroller runs.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/ui/RecycledList.hpp"

namespace driftshot {

// A compact list of countries, whose records know which of them is selected.

class Button;
class Image;

using CountryAction = std::function<void(const std::string& countryCode, int index)>;

class PlayerCountryData {
 public:
  bool Selected() const { return _selected; }
  void SetSelected(bool selected);

  std::string CountryCode;
  Sprite CountryFlag;
  // Raised with the new state, and only when it differs from the old one.
  Event<bool> SelectedChanged;

 private:
  bool _selected = false;
};

class PlayerCountryCellView : public ListCell {
 public:
  using SelectedAction = std::function<void(const PlayerCountryCellView&)>;

  /// Without a record it shows nothing. Either action may be empty.
  void SetData(int index, std::shared_ptr<PlayerCountryData> record, SelectedAction onSelected, CountryAction action);
  void SelectedChanged(bool isSelected);
  void OnSelected() const;
  const std::string& ReturnCountryCode() const { return m_CountryCode; }

  // The place of the record in the controller's list, by which a press is matched to it.
  int DataIndex = 0;

  // Set by the template

  Ref<SceneObject> container;
  Ref<SceneObject> Selected;
  Ref<Image> CountryFlag;
  Ref<Button> ItemSelectButton;

 private:
  void OnCreate() override;

  std::string m_CountryCode;
  SelectedAction selected;
  CountryAction m_Action;
  // Shared with the controller, so the record outlives a reload for as long as this cell holds it.
  std::shared_ptr<PlayerCountryData> _data;
};

class PlayerCountryScrollerController : public Component, public ListSource {
 public:
  static constexpr float kCellLength = 40.f;

  void InitialiseScroller(CountryAction action);
  // Makes new records, which start unselected, so an earlier selection is lost.
  void LoadData();
  void ReloadScroller() { scroller->ReloadData(); }
  void JumpToIndex(int index) { scroller->JumpToDataIndex(index); }
  void CellViewSelected(const PlayerCountryCellView& cell);

  int GetNumberOfCells(RecycledList&) override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(RecycledList&, int) override { return kCellLength; }
  Ref<ListCell> GetCellView(RecycledList& list, int dataIndex, int cellIndex) override;

  Ref<RecycledList> scroller;
  Template cellViewTemplate;

 private:
  std::vector<std::shared_ptr<PlayerCountryData>> _data;
  // Kept here because each cell is handed it again whenever it is filled.
  CountryAction m_ActionCall;
};

}  // namespace driftshot
