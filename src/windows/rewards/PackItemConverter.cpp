/*
 * Wraps the list builders of `GameTools` and copies their packs into the plainer records that the
 * windows draw. The list functions all go through `Records`, which sets just the icon, name,
 * amount and id. `ConvertReward` builds its record directly and is the one that also fills in the
 * type fields.
 */
#include "windows/rewards/PackItemConverter.hpp"

#include "core/tools/GameTools.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/base/Log.hpp"

namespace driftshot::PackItemConverter {
namespace {

// Keeps the order and makes one record for each pack. `Type`, `fakeID` and `itemType` stay at
// their defaults.
std::vector<PackItemsData> Records(const std::vector<ItemDataPack>& packs) {
  std::vector<PackItemsData> records;
  for (const ItemDataPack& pack : packs) {
    records.push_back(
        {.Icon = pack.Icon, .DisplayName = pack.DisplayName, .RemainingUses = pack.Amount, .itemOriginalID = pack.ID});
  }
  return records;
}

}  // namespace

std::vector<PackItemsData> ConvertBoosterList(std::span<const std::shared_ptr<ThrowableCatalogItem>> boosterList) {
  std::vector<PackItemsData> records = Records(GameTools::ConvertBoosterList(boosterList));
  for (const PackItemsData& record : records) {
    // A missing icon is only logged; its record stays in the list.
    if (!record.Icon) Log::Error("CANNOT FIND FILE IN RESOURCES");
  }
  return records;
}

std::vector<PackItemsData> ConvertWeaponSkinList(std::span<const std::shared_ptr<WeaponSkin>> weaponSkins) {
  return Records(GameTools::ConvertWeaponSkinList(weaponSkins));
}

std::vector<PackItemsData> ConvertCharacterSkinList(std::span<const std::shared_ptr<CharacterSkin>> characterSkins) {
  return Records(GameTools::ConvertCharacterSkinList(characterSkins));
}

std::vector<PackItemsData> PrepareLootboxList() { return Records(GameTools::PrepareLootboxList()); }

Sprite ReturnCharSkinSprite(std::string_view skinPath) { return GameTools::GetCharSkinSpriteFromPath(skinPath); }

// A character skin's icon is a path, of which the last element names the portrait, so it needs its
// own lookup. Both ids are the reward's `ItemId`.
PackItemsData ConvertReward(const Reward& reward) {
  return {
      .Icon = reward.Type == RewardType::CharacterSkin ? ReturnCharSkinSprite(reward.Icon) : Sprite::Find(reward.Icon),
      .DisplayName = reward.DisplayName,
      .RemainingUses = reward.Amount,
      .Type = reward.Type,
      .fakeID = reward.ItemId,
      .itemOriginalID = reward.ItemId,
      .itemType = std::string(EnumName(reward.Type))};
}

}  // namespace driftshot::PackItemConverter
