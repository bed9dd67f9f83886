#pragma once

#include <vector>

#include "windows/missions/MissionsItemCellView.hpp"

namespace driftshot {

/// Fills a list with the missions of one period.
class MissionsScrollerController : public Component, public ListSource {
 public:
  static constexpr float kRowHeight = 100.f;

  /// `refresh` is what a row runs after its reward has been claimed.
  void InitialiseScroller(TimeScope scope, Action refresh);
  void InitialiseDailyScroller(Action refresh) { InitialiseScroller(TimeScope::Daily, std::move(refresh)); }
  void InitialiseWeeklyScroller(Action refresh) { InitialiseScroller(TimeScope::Weekly, std::move(refresh)); }
  void InitialiseMonthlyScroller(Action refresh) { InitialiseScroller(TimeScope::Monthly, std::move(refresh)); }
  void Reload();

  int GetNumberOfCells(RecycledList&) override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(RecycledList&, int) override { return kRowHeight; }
  Ref<ListCell> GetCellView(RecycledList& list, int dataIndex, int cellIndex) override;

  Ref<RecycledList> MissionsScroller;
  Template RowTemplate;

 private:
  std::vector<MissionsItemData> _data;
  Action m_ActionCall;
  TimeScope m_CurrentTimeScope = TimeScope::Daily;
  MissionList m_Missions;
};

}  // namespace driftshot
