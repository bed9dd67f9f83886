/*
 * Turns the reward calendar into rows and draws them in cells that the list reuses. Reload
 * rebuilds _data from DailyRewardsManager and then has the list ask for its cells again through
 * GetCellView. Each cell resets itself, picks a look from the manager's current day, and passes a
 * press of its button on to the stored action.
 */
#include "windows/daily/DailyRewardScroller.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/MenuComponent.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "windows/TimeLeft.hpp"

namespace driftshot {
namespace {

constexpr int kDaysBetweenBigRewards = 5;
constexpr int kLastDay = 10;

DailyRewardData RowOf(const DayReward& day) {
  // The lower bound keeps day 0 from counting as big, since 0 % 5 is also 0. Days 5 and 10 do
  // count.
  DailyRewardData row{.DayIndex = day.Day,
                      .RewardName = day.DisplayName,
                      .IsBigReward = day.Day >= 1 && day.Day % kDaysBetweenBigRewards == 0};
  if (day.RewardItems.empty()) return row;

  const auto item = std::dynamic_pointer_cast<ItemReward>(day.RewardItems.front());
  // A first reward that is not an ItemReward gets 0, which the cell shows as an empty amount.
  row.RewardAmount = item ? item->Amount : 0;
  row.RewardIcon = Sprite::Find(day.RewardItems.front()->IconPath);
  return row;
}

}  // namespace

void DailyRewardItemCellView::SetData(const DailyRewardData& data, const RewardAction& action) {
  CellInitialization(data);
  if (!action) return;
  // The handler holds its own copies of the action and the name, because RefreshData clears the
  // rows that data refers to.
  MenuComponent::SetMethod(OpenButton, {this, [this, action, name = data.RewardName] {
                                          RaiseCue(OpenButton, Cues::OnButtonPressed);
                                          action(name);
                                        }});
}

void DailyRewardItemCellView::CellInitialization(const DailyRewardData& data) {
  // A reused cell still carries the look of its earlier day, and the looks below switch on only
  // what they need, so the reset has to come first.
  ApplyPlainDay();
  ApplyLook(data.DayIndex);

  const std::string day = std::to_string(data.DayIndex);
  Background->SetSprite(data.IsBigReward ? BigRewardBg : NormalRewardBg);
  LocaleManager::SetLocaText(DayText, "GENERAL_DAY", "Day " + day, {day});
  RewardIcon->SetSprite(data.RewardIcon);
  AmountText->SetText(data.RewardAmount < 2 ? "" : fmt::format("X {}", data.RewardAmount));
}

void DailyRewardItemCellView::ApplyLook(int day) const {
  const int today = DailyRewardsManager::Instance().ReturnRewardModuledDay();
  const bool isNewDay = DailyRewardsManager::Instance().ReturnIsNewDay();
  const bool loopEnds = today == kLastDay;

  // With today at 3 on a new day, 1 and 2 are claimed and 3 can be claimed. Once it is no longer
  // new, 1 to 3 are claimed and 4 comes next. With today at 10 and not new, day 1 comes next and
  // days 2 to 10 keep the plain look.
  if (isNewDay && day == today) return ApplyClaimDay();
  if (!isNewDay && (day == today + 1 || (loopEnds && day == 1))) return ApplyNextToClaimDay();
  if (loopEnds ? day < today && isNewDay : day <= today) return ApplyClaimedDays();
  if (day > today) ApplyToBeClaimedDays();
}

void DailyRewardItemCellView::ApplyPlainDay() const {
  OpenButton->SetInteractable(false);
  OpenButton->Object().SetActive(false);
  StatusIcon->SetActive(false);
  RemainingTimePanel->SetActive(false);
  AmountText->Object().SetActive(true);
}

void DailyRewardItemCellView::ApplyClaimDay() const {
  GameManager::Log("Claim day");
  OpenButton->SetInteractable(true);
  OpenButton->Object().SetActive(true);
}

void DailyRewardItemCellView::ApplyNextToClaimDay() const {
  GameManager::Log("next to claim");
  RemainingTimePanel->SetActive(true);
  RemainingTimeText->SetText(TimeLeft(DailyRewardsManager::Instance().ReturnNextTimeSpan()).Clock());
}

void DailyRewardItemCellView::ApplyClaimedDays() const {
  GameManager::Log("CLAIMED Day");
  StatusIcon->SetActive(true);
  AmountText->Object().SetActive(false);
}

void DailyRewardItemCellView::ApplyToBeClaimedDays() { GameManager::Log("TO BE CLAIMED"); }

void DailyRewardScrollerController::InitialiseScroller(RewardAction action) {
  DailyRewardsScroller->SetSource(this);
  // The action is stored before Reload because GetCellView hands it to each cell it fills.
  m_ActionCall = std::move(action);
  Reload();
}

void DailyRewardScrollerController::Reload() {
  RefreshData();
  DailyRewardsScroller->ReloadData();
}

void DailyRewardScrollerController::RefreshData() {
  // Without this, every reload would add the whole calendar to the rows again.
  _data.clear();
  for (const DayReward& day : DailyRewardsManager::Instance().ReturnRewardList()) _data.push_back(RowOf(day));
}

Ref<ListCell> DailyRewardScrollerController::GetCellView(RecycledList& list, int dataIndex, int) {
  const auto row = list.GetCellView(RowTemplate).As<DailyRewardItemCellView>();
  row->Object().SetName(fmt::format("Item{}", dataIndex));
  row->SetData(_data[dataIndex], m_ActionCall);
  return row;
}

}  // namespace driftshot
