#pragma once

#include <vector>

#include "core/menus/PopUp.hpp"
#include "data/daily/DailyRewardResult.hpp"

namespace driftshot {

/// The reward calendar.
class DailyRewardWindow : public PopUp {
 public:
  void Show(Action) override {}
  void SetData(const std::vector<DayReward>& /*RewardListData*/, Action /*OnHide*/) {}
  void CloseWindow() {}
};

}  // namespace driftshot
