#pragma once

#include <string>
#include <vector>

#include "core/menus/PopUp.hpp"
#include "data/rewards/BaseReward.hpp"

namespace driftshot {

/// The list of what the player has won.
class MessageRewardedItem : public PopUp {
 public:
  void Show(Action) override {}
  void SetLocaKeys(std::string /*locaTitle*/, std::string /*locaNext*/, std::string /*locaClaim*/) {}

  /// The next button runs `OnNO`. With an `OnYes` there is also a claim button, which runs that instead.
  void SetData(std::vector<ItemDataPack> items, Action OnYes, Action OnNO, bool /*isShop*/, std::string /*Title*/, std::string /*NextButtonText*/, std::string /*ClaimButtonText*/) {
    m_Items = std::move(items);
    m_OnYes = std::move(OnYes);
    m_OnNo = std::move(OnNO);
  }

  std::vector<ItemDataPack> m_Items;
  Action m_OnYes;
  Action m_OnNo;
};

}  // namespace driftshot
