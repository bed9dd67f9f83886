#pragma once

#include <string>
#include <vector>

#include "core/menus/PopUp.hpp"
#include "data/rewards/BaseReward.hpp"

namespace driftshot {

/// The chest that opens on the items of a bundle.
class MessageChestAnimation : public PopUp {
 public:
  void Show(Action) override {}
  void SetLocaKeys(std::string /*locaTitle*/, std::string /*locaYes*/) {}

  void SetData(std::vector<ItemDataPack> items, Action OnNextPressed, std::string /*Tite*/, std::string /*NextButtonText*/) {
    m_Items = std::move(items);
    m_OnNextPressed = std::move(OnNextPressed);
  }

  std::vector<ItemDataPack> m_Items;
  Action m_OnNextPressed;
};

}  // namespace driftshot
