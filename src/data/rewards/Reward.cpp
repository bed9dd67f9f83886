/*
 * Converts a flat reward into a node of the reward tree: MakeKind picks the node's class and
 * amount from the type, and ToBaseReward then fills in the texts that every node has.
 */
#include "data/rewards/Reward.hpp"

#include "data/rewards/BaseReward.hpp"

namespace driftshot {
namespace {

std::shared_ptr<BaseReward> MakeItem(ItemRewardType type, int amount) {
  auto item = std::make_shared<ItemReward>(type);
  item->Amount = amount;
  return item;
}

std::shared_ptr<BaseReward> MakeKind(const Reward& flat) {
  switch (flat.Type) {
    // The two enums are matched by name, so a currency without a namesake among the reward kinds
    // throws instead of giving null.
    case RewardType::Currency: return MakeItem(CurrencyRewardType(EnumName(flat.CurrencyType)), flat.Amount);
    case RewardType::Booster: return MakeItem(ItemRewardType::Booster, flat.Amount);
    case RewardType::CharacterSkin: return MakeItem(ItemRewardType::CharacterSkin, flat.Amount);
    case RewardType::WeaponSkin: return MakeItem(ItemRewardType::WeaponSkin, flat.Amount);
    case RewardType::BoosterBox: return std::make_shared<BoxReward>(BoxRewardType::BoosterBox);
    case RewardType::Lootbox: return std::make_shared<BoxReward>(BoxRewardType::LootBox);
    default: return nullptr;
  }
}

}  // namespace

std::shared_ptr<BaseReward> Reward::ToBaseReward() const {
  auto reward = MakeKind(*this);
  if (!reward) return nullptr;
  reward->ID = ItemId;
  reward->Name = DisplayName;
  // The flat form has no description of its own.
  reward->Description = DisplayName;
  reward->IconPath = Icon;
  return reward;
}

}  // namespace driftshot
