#pragma once

#include <memory>

#include "core/menus/PopUp.hpp"
#include "data/rewards/BaseReward.hpp"

namespace driftshot {

/// The strip of prizes that spins, and stops on what is in a box.
class MessageRandomRoullete : public PopUp {
 public:
  void Show(Action) override {}

  void SetData(std::shared_ptr<BoxReward> boxReward, Action OnCompleteAnimation) {
    m_BoxReward = std::move(boxReward);
    m_ExitRewardAction = std::move(OnCompleteAnimation);
  }

  std::shared_ptr<BoxReward> m_BoxReward;
  Action m_ExitRewardAction;
};

}  // namespace driftshot
