#pragma once

#include <string>

#include "data/rewards/Reward.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

/// What a reward cell or a roulette slot shows.
struct PackItemsData {
  PackItemsData ReturnX2() const {
    PackItemsData doubled = *this;
    doubled.RemainingUses *= 2;
    return doubled;
  }

  Sprite Icon;
  std::string DisplayName;
  /// The amount; 0 shows none.
  int RemainingUses = 0;
  RewardType Type = RewardType::None;
  std::string fakeID;
  /// The id that its badge and its translated name go by.
  std::string itemOriginalID;
  /// The kind of item, as the badges name it.
  std::string itemType;
};

}  // namespace driftshot
