#pragma once

#include <memory>

#include "data/rewards/RewardsManager.hpp"

namespace driftshot {

/// The three windows in which the rewards manager shows rewards. The reward windows fill it in, and the manager finds
/// it with `Provided<RewardWindows>()`.
class RewardWindows {
 public:
  /// A chest that opens on the items, and then `onNext`.
  virtual void OpenChest(const ItemRewardList& items, Action onNext) = 0;
  /// The list of items, which may offer to double them.
  virtual void OpenRewardedItems(const ItemRewardList& items, Action claimX2, Action onExit) = 0;
  /// The roulette that draws what is in a box.
  virtual void OpenRoulette(const std::shared_ptr<BoxReward>& box, Action onNext) = 0;

 protected:
  ~RewardWindows() = default;
};

}  // namespace driftshot
