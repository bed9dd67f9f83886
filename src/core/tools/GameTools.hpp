#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

enum class CurrencyType;
struct CharacterSkin;
struct GameServiceError;
struct ItemDataPack;
struct Node;
struct ThrowableCatalogItem;
struct WeaponSkin;

/// Small tools that the screens and the game services share. Those that download pictures are in ImageDownload.hpp.
namespace GameTools {

enum class ReturnType { Owned, NotOwned, All };

enum class BaseColorType { ORANGE, BLUE, GREEN, PURPLE, PINK, RED, GREY, CYAN };
ENUM_NAMES(BaseColorType, ORANGE, BLUE, GREEN, PURPLE, PINK, RED, GREY, CYAN)

/// A kind of random box. Its name is the id of its drop table.
enum class DropType { Unknown, LootBox, BoosterBoxS, BoosterBoxM, BoosterBoxL, CharacterSkinBox, WeaponSkinBox };
ENUM_NAMES(DropType, Unknown, LootBox, BoosterBoxS, BoosterBoxM, BoosterBoxL, CharacterSkinBox, WeaponSkinBox)

// Sprites. Each is empty when there is no such picture.

Sprite LoadSpriteResources(std::string_view path);
Sprite LoadCurrencySprite(CurrencyType type);
/// The portrait whose name is the path's last element.
Sprite GetCharSkinSpriteFromPath(std::string_view skinPath);
Sprite GetCharSkinSpriteFromID(const std::string& id);
std::vector<std::string> GetResourcesSpriteNames(std::string_view path, std::string_view extension = {});

// Catalog lists, as the item grids and reward views show them

/// Three entries for each booster.
std::vector<ItemDataPack> ConvertBoosterList(std::span<const std::shared_ptr<ThrowableCatalogItem>> boosters);
std::vector<ItemDataPack> ConvertWeaponSkinList(std::span<const std::shared_ptr<WeaponSkin>> skins);
std::vector<ItemDataPack> ConvertCharacterSkinList(std::span<const std::shared_ptr<CharacterSkin>> skins);
/// What spins past while a loot box opens: the player's boosters, ten currencies and two boxes.
std::vector<ItemDataPack> PrepareLootboxList();
/// A skin that the player never held is neither owned nor not owned.
std::vector<std::shared_ptr<CharacterSkin>> GetCharacterSkins(ReturnType type);

// Random picks, which leave the shared generator alone

/// One entry, with odds in proportion to its weight; null when the weights add up to nothing.
const Node* GetRandomElement(std::span<const Node> elements);

/// That many different elements, in random order. Throws `std::invalid_argument` when the list is too short.
template <class T>
std::vector<T> PickRandomElements(std::vector<T> list, int count) {
  if (count > std::ssize(list)) {
    throw std::invalid_argument("The number of elements to pick cannot be greater than the size of the original list.");
  }
  RandomGenerator generator = Random::NewGenerator();
  for (int k = static_cast<int>(list.size()); k > 1; --k) std::swap(list[generator.Range(0, k)], list[k - 1]);
  list.erase(list.begin() + std::max(count, 0), list.end());
  return list;
}

// Odds and ends

/// The name of the server's code if the error carries one, else its message.
std::string GetServerCode(const GameServiceError& error);
/// The colour of that name or number, or else orange.
BaseColorType GetBaseColor(std::string_view color);
/// The folder of the baked tables.
std::string DataPath();
/// The text of each non-empty file with that extension (".json") in a folder of the game's data ("/RefactorData").
std::vector<std::string> ReadAllFilesFromFolder(std::string_view fileFolderPath, std::string_view fileExtension);
std::optional<std::string> ReadFile(std::string_view path);
/// Opens a web address in the player's browser. Anything but http and https is refused.
void NavigateToURL(const std::string& url);

}  // namespace GameTools
}  // namespace driftshot
