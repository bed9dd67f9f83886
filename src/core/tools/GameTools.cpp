/*
 * Turns ids, paths and catalog entries into sprites and display lists, makes weighted random picks
 * and reads the game's data files. The catalog lists go through one shared template that takes the
 * sprite loader as an argument, so character skins are looked up in their portrait atlas, while
 * boosters and weapon skins are looked up by their own path. Nothing is kept between calls: player
 * data is fetched afresh from the services. A missing folder or file is logged and gives an empty
 * result.
 */
#include "core/tools/GameTools.hpp"

#include <algorithm>
#include <any>
#include <numeric>
#include "core/GameManager.hpp"
#include "core/tools/Files.hpp"
#include "data/Locate.hpp"
#include "data/catalog/CatalogKinds.hpp"
#include "data/catalog/CurrencyType.hpp"
#include "data/catalog/DropTable.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/facade/ServiceRecords.hpp"
#include "data/rewards/BaseReward.hpp"
#include "data/server/ApiResponse.hpp"
#include "engine/base/Log.hpp"
#include "engine/host/Device.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot::GameTools {

namespace {

constexpr std::string_view kPortraits = "SpriteBase/Skins/Character/CharSkinsAtlas";

std::string Lowered(std::string text) {
  // std::tolower is undefined for a negative char, so each byte passes through unsigned char
  // first.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// Puts the copies of an item side by side, in the order of the list: A and B with 3 copies give A
// A A B B B. The icon reaches the loader in lower case. No pointer in the list may be null.
template <class Item>
std::vector<ItemDataPack> Packs(std::span<const std::shared_ptr<Item>> items, Sprite (*loadIcon)(std::string_view),
                                int copies = 1) {
  std::vector<ItemDataPack> packs;
  for (const auto& item : items) {
    packs.insert(packs.end(), copies, {item->ItemId, item->DisplayName, loadIcon(Lowered(item->Icon))});
  }
  return packs;
}

ItemDataPack RandomCurrencyPack() {
  if (Random::Range(0, 2) == 0) return {"SC", "Coins", LoadCurrencySprite(CurrencyType::SC)};
  return {"HC", "Diamonds", LoadCurrencySprite(CurrencyType::HC)};
}

}  // namespace

Sprite LoadSpriteResources(std::string_view path) { return Sprite::Find(path); }

Sprite LoadCurrencySprite(CurrencyType type) {
  return Sprite::Find(fmt::format("SpriteBase/Currencies/{}", EnumName(type)));
}

Sprite GetCharSkinSpriteFromPath(std::string_view skinPath) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name:
  // "a/b/hero" and "hero" find the same portrait.
  return Sprite::Find(fmt::format("{}/{}", kPortraits, skinPath.substr(skinPath.rfind('/') + 1)));
}

Sprite GetCharSkinSpriteFromID(const std::string& id) {
  return GetCharSkinSpriteFromPath(Locate::Services().GetCharacterSkinIcon(id));
}

std::vector<std::string> GetResourcesSpriteNames(std::string_view path, std::string_view /*extension*/) {
  std::vector<std::string> names;
  for (const Sprite& sprite : Sprite::AllIn(path)) names.emplace_back(sprite.Name());
  return names;
}

std::vector<ItemDataPack> ConvertBoosterList(std::span<const std::shared_ptr<ThrowableCatalogItem>> boosters) {
  constexpr int kCopies = 3;
  return Packs(boosters, LoadSpriteResources, kCopies);
}

std::vector<ItemDataPack> ConvertWeaponSkinList(std::span<const std::shared_ptr<WeaponSkin>> skins) {
  return Packs(skins, LoadSpriteResources);
}

std::vector<ItemDataPack> ConvertCharacterSkinList(std::span<const std::shared_ptr<CharacterSkin>> skins) {
  return Packs(skins, GetCharSkinSpriteFromPath);
}

// Two boosters give 2 * 3 + 10 + 2 = 18 entries; a player without boosters still gets 12.
std::vector<ItemDataPack> PrepareLootboxList() {
  constexpr int kCurrencyEntries = 10;
  std::vector<ItemDataPack> packs = ConvertBoosterList(Locate::Services().GetUserBoosterList());
  std::generate_n(std::back_inserter(packs), kCurrencyEntries, RandomCurrencyPack);
  for (const char* box : {"SpriteBase/BoosterBox/BoosterBoxS", "SpriteBase/BoosterBox/BoosterBoxM"}) {
    packs.push_back({"REWARDS_BOOSTERBOX", "Booster Box", box, 1});
  }
  return packs;
}

std::vector<std::shared_ptr<CharacterSkin>> GetCharacterSkins(ReturnType type) {
  auto skins = Locate::Services().GetCharacterSkins();
  // Uses of 2 pass only the first filter and uses of 0 only the second. A value that is neither
  // above nor equal to 0 fails both, and shows up only under All.
  if (type == ReturnType::Owned) std::erase_if(skins, [](const auto& skin) { return !(skin->RemainingUses() > 0); });
  if (type == ReturnType::NotOwned) std::erase_if(skins, [](const auto& skin) { return skin->RemainingUses() != 0; });
  return skins;
}

// The result points into the caller's elements, so it is valid only as long as they are.
const Node* GetRandomElement(std::span<const Node> elements) {
  const int total = std::transform_reduce(elements.begin(), elements.end(), 0, std::plus(), std::mem_fn(&Node::Weight));
  if (total <= 0) return nullptr;

  // With weights 2, 3 and 5, a draw of 4 becomes 2, then -1, which picks the second element. A
  // weight of 0 is never picked, since it cannot take the draw below 0.
  int draw = Random::NewGenerator().Range(0, total);
  for (const Node& element : elements) {
    draw -= element.Weight;
    if (draw < 0) return &element;
  }
  return nullptr;
}

std::string GetServerCode(const GameServiceError& error) {
  // The pointer form of any_cast gives null for an empty or different type, where the reference
  // form would throw.
  const auto* code = std::any_cast<ServerErrorCode>(&error.CustomData);
  return code ? std::string(EnumName(*code)) : error.ErrorMessage;
}

BaseColorType GetBaseColor(std::string_view color) {
  // Both "PURPLE" and "3" give PURPLE. The match is exact, so "purple" and "03" end up as orange.
  for (const auto& [value, name] : kEnumTable<BaseColorType>) {
    if (color == name || color == std::to_string(static_cast<int>(value))) return value;
  }
  return BaseColorType::ORANGE;
}

std::string DataPath() { return Service<Resources>().Folder() + "/data"; }

std::vector<std::string> ReadAllFilesFromFolder(std::string_view fileFolderPath, std::string_view fileExtension) {
  // The path is appended as plain text, so it must bring its own leading slash.
  const std::string folder = DataPath().append(fileFolderPath);
  if (!std::filesystem::is_directory(folder)) {
    Log::Error("Folder not found: {}", folder);
    return {};
  }

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == fileExtension && entry.file_size() > 0) {
      files.push_back(entry.path());
    }
  }
  // A directory iterator has no specified order; sorting makes the result the same on each device.
  std::ranges::sort(files);
  std::vector<std::string> texts;
  std::ranges::transform(files, std::back_inserter(texts), ReadWholeFile);
  return texts;
}

// An empty file gives an empty string, which callers can tell from the nullopt of a missing or
// unreadable one.
std::optional<std::string> ReadFile(std::string_view path) {
  const std::string file = DataPath().append(path);
  try {
    if (std::filesystem::exists(file)) return ReadWholeFile(file);
    GameManager::LogError("File not found: {}", file);
  } catch (const std::exception& failure) {
    GameManager::LogError("An error occurred while reading the file: {}", failure.what());
  }
  return std::nullopt;
}

void NavigateToURL(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) Service<Device>().OpenUrl(url);
}

}  // namespace driftshot::GameTools
