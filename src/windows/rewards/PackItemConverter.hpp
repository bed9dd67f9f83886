#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "windows/rewards/PackItemsData.hpp"

namespace driftshot {

struct CharacterSkin;
struct ThrowableCatalogItem;
struct WeaponSkin;

/// Turns catalog lists and rewards into what the reward windows show.
namespace PackItemConverter {

/// Three records for each booster.
std::vector<PackItemsData> ConvertBoosterList(std::span<const std::shared_ptr<ThrowableCatalogItem>> boosterList);
std::vector<PackItemsData> ConvertWeaponSkinList(std::span<const std::shared_ptr<WeaponSkin>> weaponSkins);
std::vector<PackItemsData> ConvertCharacterSkinList(std::span<const std::shared_ptr<CharacterSkin>> characterSkins);
/// What spins past while a loot box opens: the boosters, ten currencies and two boxes.
std::vector<PackItemsData> PrepareLootboxList();
/// The portrait whose name is the path's last element, or none.
Sprite ReturnCharSkinSprite(std::string_view skinPath);
PackItemsData ConvertReward(const Reward& reward);

}  // namespace PackItemConverter
}  // namespace driftshot
