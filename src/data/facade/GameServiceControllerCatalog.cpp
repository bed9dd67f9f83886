// The facade's questions about the catalog.
#include <algorithm>

#include <fmt/core.h>

#include "core/GameManager.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/UserData.hpp"

namespace driftshot {
namespace {

using RaftParts = GameServiceController::RaftParts;

// Compares ids exactly, case included, and gives the first match or null. The projection reads
// ItemId through the shared pointers, and the result is a shared pointer of its own, so callers
// may pass a temporary list and keep the item.
template <class Kind>
std::shared_ptr<Kind> FindById(const ItemList<Kind>& items, std::string_view id) {
  const auto found = std::ranges::find(items, id, &Kind::ItemId);
  return found == items.end() ? nullptr : *found;
}

// Takes the list by value and erases from that copy, so the list that the caller holds keeps its
// length. The items are still shared: a change to one shows through both lists.
template <class Kind>
ItemList<Kind> Where(ItemList<Kind> items, const auto& isWanted) {
  std::erase_if(items, [&](const auto& item) { return !isWanted(*item); });
  return items;
}

RaftParts OfMaterial(RaftParts parts, RaftPieceMaterial material) {
  return Where(std::move(parts), [material](const Models::RaftPiece& part) { return part.Material == material; });
}

// Tries the word at each position of the text. Near the end substr gives a shorter piece, which
// cannot equal the word. For "skin_acid" and "ACID" the match comes at position 5.
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  for (size_t start = 0; start < text.size(); ++start) {
    if (EqualsIgnoringCase(text.substr(start, word.size()), word)) return true;
  }
  return false;
}

}  // namespace

ItemList<WeaponSkin> GameServiceController::GetWeaponSkins() const { return api().GetWeaponSkins(); }

// The fallback needs at least one weapon skin in the catalog, since at(0) has nothing to give from
// an empty list.
std::shared_ptr<WeaponSkin> GameServiceController::GetWeaponSkingWithID(std::string_view id) const {
  const ItemList<WeaponSkin> skins = GetWeaponSkins();
  if (auto skin = FindById(skins, id)) return skin;
  GameManager::LogWarning("The item with id: {} not found!", id);
  return skins.at(0);
}

WeaponType GameServiceController::ReturnWeaponType(std::string_view id) {
  // The order decides for an id that names two families: "fire_acid" gives ACID, because ACID is
  // tried first.
  for (const WeaponType family : {WeaponType::ACID, WeaponType::TENNIS, WeaponType::FIRE, WeaponType::CANNON}) {
    if (ContainsIgnoringCase(id, EnumName(family))) return family;
  }
  return WeaponType::None;
}

ItemList<ThrowableCatalogItem> GameServiceController::GetUserBoosterList() const { return api().GetBoosterList(); }

ItemList<CharacterSkin> GameServiceController::GetCharacterSkins() const { return api().GetCharacterSkins(); }

std::string GameServiceController::GetCharacterSkinIcon(std::string_view skinID) const {
  const ItemList<CharacterSkin> skins = GetCharacterSkins();
  // The default avatar is tried only when the asked id is not found. If neither is in the catalog
  // the icon is empty, and nothing is logged.
  for (const std::string_view id : {skinID, std::string_view(kDefaultAvatar)}) {
    if (const auto skin = FindById(skins, id)) return skin->Icon;
  }
  return {};
}

std::string GameServiceController::GetUserSkinType(std::string_view skinID) const {
  if (const auto skin = FindById(GetCharacterSkins(), skinID)) return skin->Type;
  GameManager::LogError("skin: {} not found!", skinID);
  return {};
}

ItemList<Emoji> GameServiceController::GetAllEmojiList() const { return api().GetEmojies(); }

ItemList<Emoji> GameServiceController::GetUserEmojiList() const {
  return Where(GetAllEmojiList(), [](const Emoji& emoji) { return emoji.IsUnlocked; });
}

// Searches the whole emoji list, so a locked emoji is found too. An unknown id gives null, which
// the caller must check.
std::shared_ptr<Emoji> GameServiceController::GetUserEquipedEmoji(std::string_view id) const {
  return FindById(GetAllEmojiList(), id);
}

RaftParts GameServiceController::GetRaftPieces() const { return api().GetRaftPieces(); }

RaftParts GameServiceController::GetRaftPieces(RaftPieceMaterial material) const {
  return OfMaterial(GetRaftPieces(), material);
}

RaftParts GameServiceController::GetMyRaftPieces(RaftPieceMaterial material) const {
  // A piece counts as owned when it is linked to an inventory item; the material has already been
  // filtered by then.
  return Where(GetRaftPieces(material), [](const Models::RaftPiece& piece) { return piece.InventoryItem != nullptr; });
}

RaftParts GameServiceController::GetRaftHulls() const { return api().GetRaftHulls(); }

RaftParts GameServiceController::GetRaftHulls(RaftPieceMaterial material) const {
  return OfMaterial(GetRaftHulls(), material);
}

bool GameServiceController::IsHullUnlock(RaftPieceMaterial material, RaftSize size) const {
  return api().IsRaftHullUnlocked(material, size);
}

ItemList<RaftSticker> GameServiceController::GetRaftStickers() const { return api().GetRaftStickers(); }

}  // namespace driftshot
