#pragma once

#include "data/rewards/RewardWindows.hpp"

namespace driftshot {

/// Opens the reward windows for the rewards manager, each without blurring what is behind it.
class RewardWindowOpener final : public RewardWindows {
 public:
  void OpenChest(const ItemRewardList& items, Action onNext) override;
  void OpenRewardedItems(const ItemRewardList& items, Action claimX2, Action onExit) override;
  void OpenRoulette(const std::shared_ptr<BoxReward>& box, Action onNext) override;
};

}  // namespace driftshot
