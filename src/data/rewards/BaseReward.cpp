/*
 * Builds what windows show for a reward, copies rewards, and finds the reward kind that pays a
 * named currency. Items, boxes and bundles each make a pack that points back to its own node. A
 * bundle clones and aggregates by calling the same virtual methods on its direct members.
 */
#include "data/rewards/BaseReward.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/tools/GameTools.hpp"

namespace driftshot {

ItemRewardType CurrencyRewardType(std::string_view currencyName) {
  // The search covers the currency kinds alone, so "Booster" throws although the enum has that
  // name.
  for (const ItemRewardType type : ItemReward::CurrencyTypes) {
    if (EnumName(type) == currencyName) return type;
  }
  throw std::invalid_argument("No reward is paid in " + std::string(currencyName));
}

void BaseReward::CopyTo(BaseReward& target) const {
  target.ID = ID;
  target.Name = Name;
  target.Description = Description;
  target.IconPath = IconPath;
}

ItemDataPack ItemReward::GetItemDataPack() {
  const auto icon = Type == ItemRewardType::CharacterSkin ? GameTools::GetCharSkinSpriteFromPath(IconPath)
                                                          : GameTools::LoadSpriteResources(IconPath);
  return {ID, Name, icon, Amount, shared_from_this()};
}

// Copying leaves the link to the owner behind, so packs made from the clone point to the clone.
std::shared_ptr<BaseReward> ItemReward::Clone() const { return std::make_shared<ItemReward>(*this); }

bool ItemReward::IsCurrency() const { return std::ranges::find(CurrencyTypes, Type) != CurrencyTypes.end(); }

ItemDataPack BoxReward::GetItemDataPack() {
  return {ID, Name, GameTools::LoadSpriteResources(IconPath), 1, shared_from_this()};
}

std::shared_ptr<BaseReward> BoxReward::Clone() const { return std::make_shared<BoxReward>(*this); }

ItemDataPack BundleReward::GetItemDataPack() {
  return {ID, Name, GameTools::LoadSpriteResources(IconPath), 1, shared_from_this()};
}

std::shared_ptr<BaseReward> BundleReward::Clone() const {
  auto clone = std::make_shared<BundleReward>();
  CopyTo(*clone);
  for (const auto& member : InnerRewards) clone->InnerRewards.push_back(member->Clone());
  return clone;
}

std::vector<ItemDataPack> BundleReward::GetAggregatedItemDataPacks() const {
  std::vector<ItemDataPack> packs;
  for (const auto& member : InnerRewards) {
    ItemDataPack pack = member->GetItemDataPack();
    // Packs match by ID alone, and the first keeps its name, icon and reward. Items of 50 and 30
    // with one ID become 80, two boxes become 2, and a repeated bundle stays at 1.
    const auto earlier = std::ranges::find(packs, pack.ID, &ItemDataPack::ID);
    if (earlier == packs.end()) {
      packs.push_back(std::move(pack));
    } else if (!dynamic_cast<const BundleReward*>(earlier->reward.get())) {
      earlier->Amount += pack.Amount;
    }
  }
  return packs;
}

}  // namespace driftshot
