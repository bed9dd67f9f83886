#pragma once

#include <memory>
#include <string>

#include "data/catalog/CurrencyType.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

struct BaseReward;

enum class RewardType { None, Currency, BoosterBox, Booster, Lootbox, CharacterSkin, WeaponSkin };
ENUM_NAMES(RewardType, None, Currency, BoosterBox, Booster, Lootbox, CharacterSkin, WeaponSkin)

/// A reward in the flat form that missions, gifts and the other tables use.
struct Reward {
  /// The same reward as a tree; none for the type `None`.
  std::shared_ptr<BaseReward> ToBaseReward() const;

  std::string DisplayName;
  std::string ItemId;
  std::string ItemClass;
  RewardType Type = RewardType::None;
  driftshot::CurrencyType CurrencyType = driftshot::CurrencyType::SC;
  int Amount = 0;
  std::string Icon;
  JSON_FIELDS(DisplayName, ItemId, ItemClass, Type, CurrencyType, Amount, Icon)
};

}  // namespace driftshot
