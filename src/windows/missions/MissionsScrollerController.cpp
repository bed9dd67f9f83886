/*
 * Turns one period's missions into row data and feeds it to a recycled list. `InitialiseScroller`
 * stores the missions and the refresh action, `Reload` builds the rows, and the list then asks for
 * cells through `GetCellView`.
 */
#include "windows/missions/MissionsScrollerController.hpp"

#include <fmt/format.h>

#include "data/missions/MissionsManager.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {
namespace {

RewadCoins::Type CoinsOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::HC: return RewadCoins::Type::HC;
    case CurrencyType::XP: return RewadCoins::Type::XP;
    default: return RewadCoins::Type::SC;
  }
}

MissionsItemData RowOf(const std::shared_ptr<Mission>& mission, TimeScope scope) {
  // An achieved mission shows its full amount, so 12 done of 10 reads "10/10". Otherwise the cast
  // drops a fraction.
  const int done = mission->IsAchieved() ? mission->Amount : static_cast<int>(mission->Achieved);
  return {
      .MissionId = mission->Id,
      .MissionNameText = mission->DisplayName,
      .MissionProgressText = fmt::format("{}/{}", done, mission->Amount),
      .RewardAmountText = std::to_string(mission->Reward.Amount),
      .RewardCollected = mission->RewardHasClaimed,
      .RewardIcon = mission->Reward.Icon,
      .IsAchieved = mission->IsAchieved(),
      .CurrencyType = CoinsOf(mission->Reward.CurrencyType),
      .TimeScope = scope,
      .mission = mission,
      .BarPercentage = mission->ProgressPercent() / 100.f,
  };
}

}  // namespace

void MissionsScrollerController::InitialiseScroller(TimeScope scope, Action refresh) {
  MissionsScroller->SetSource(this);
  m_ActionCall = std::move(refresh);
  m_Missions = MissionsManager::Instance().ReturnMissions(scope);
  m_CurrentTimeScope = scope;
  Reload();
}

void MissionsScrollerController::Reload() {
  // Rebuilt before `ReloadData`, because the list takes its count and its cells from `_data`.
  _data.clear();
  for (const auto& mission : m_Missions) _data.push_back(RowOf(mission, m_CurrentTimeScope));
  MissionsScroller->ReloadData();
}

Ref<ListCell> MissionsScrollerController::GetCellView(RecycledList& list, int dataIndex, int) {
  const auto row = list.GetCellView(RowTemplate).As<MissionsItemCellView>();
  row->Object().SetName(fmt::format("Item{}", dataIndex));
  // Cells are reused, so the row is filled anew here. It gets its own copy of the refresh action.
  row->SetData(_data[dataIndex], m_ActionCall);
  return row;
}

}  // namespace driftshot
