/*
 * Looks up catalog items, links them to what the player owns, and builds the sorted lists of
 * weapons, skins, boosters, stickers and raft parts. The lists start from a filter by item class,
 * and most then copy the wrappers into their own kinds, decide what is unlocked and sort by a key.
 * The wrappers are shared with the catalog, so linking one changes it for whoever holds it. Store
 * offers take a separate path and are filtered by the circumstances of the visit.
 */
#include "data/backend/GameServiceApiImpl.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "data/Locate.hpp"
#include "data/catalog/LocalCatalog.hpp"
#include "data/catalog/StoreItem.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/host/Device.hpp"

namespace driftshot {
namespace {

// A ball's place here is its rank, both in WeaponSkinComparer and as a late tie-breaker in
// GetWeaponSkins.
constexpr std::array<std::string_view, 4> kBallOrder{"TENNISBALL", "ACIDBALL", "FIREBALL", "CANNONBALL"};

/// -1 for an id that is no ball.
int PlaceOfBall(std::string_view id) {
  const auto found = std::ranges::find(kBallOrder, id);
  return found == kBallOrder.end() ? -1 : static_cast<int>(found - kBallOrder.begin());
}

/// A sort key that puts the largest value first, and no value last.
std::pair<bool, int> Descending(std::optional<int> value) { return {!value, -value.value_or(0)}; }

/// A sort key that puts the most numerous first.
int MostOwned(const CatalogItemWrapper& item) { return -item.RemainingUses().value_or(0); }

/// Makes a `Kind` of each wrapper, unlocked where `isUnlocked` says so.
template <class Kind>
ItemList<Kind> MakeKinds(const ItemList<CatalogItemWrapper>& wrappers, const auto& isUnlocked) {
  ItemList<Kind> items;
  for (const auto& wrapper : wrappers) {
    // Each Kind is a copy, so setting its flag leaves the catalog's shared wrapper as it was.
    auto item = std::make_shared<Kind>(*wrapper);
    item->IsUnlocked = isUnlocked(*item);
    items.push_back(std::move(item));
  }
  return items;
}

/// Items whose keys are equal stay in catalog order.
template <class Kind>
ItemList<Kind> SortedBy(ItemList<Kind> items, const auto& key) {
  std::ranges::stable_sort(items, [&](const auto& one, const auto& other) { return key(*one) < key(*other); });
  return items;
}

// The level is captured by value, so one list is judged by one level throughout. Exactly the
// required level is enough.
auto ReachedAt(int level) {
  return [level](const CatalogItemWrapper& item) { return level >= item.LevelRequirement; };
}

std::string GrantOfHull(std::string hullId) {
  using CatalogItemClasses::RAFTHULL, CatalogItemClasses::RAFTHULL_GRANT;
  // The search resumes one character further on. From the same place, a replacement that itself
  // begins with RAFTHULL would be found again without end.
  for (size_t at = hullId.find(RAFTHULL); at != std::string::npos; at = hullId.find(RAFTHULL, at + 1)) {
    hullId.replace(at, RAFTHULL.size(), RAFTHULL_GRANT);
  }
  return hullId;
}

}  // namespace

// Negative if the first ball ranks earlier: TENNISBALL against FIREBALL gives 0 - 2 = -2. An id
// that is no ball ranks as -1, ahead of them all.
int WeaponSkinComparer::Compare(std::string_view first, std::string_view second) {
  return PlaceOfBall(first) - PlaceOfBall(second);
}

// Writes to the catalog's own object although the method is const. Each lookup renews the link,
// and an item the player does not own gets a null one, which other methods here test for.
std::shared_ptr<CatalogItemWrapper> GameServiceApiImpl::Linked(std::shared_ptr<CatalogItemWrapper> item) const {
  item->InventoryItem = GetUserInventoryItem(item->ItemId);
  return item;
}

ItemList<CatalogItemWrapper> GameServiceApiImpl::GetCatalogItemsByClass(ItemClassType classType) const {
  ItemList<CatalogItemWrapper> items;
  for (const auto& [id, item] : Catalog()) {
    if (item->ItemClassType() == classType) items.push_back(Linked(item));
  }
  return items;
}

// Compares the item's class text itself, where the overload above compares the value of
// ItemClassType().
ItemList<CatalogItemWrapper> GameServiceApiImpl::GetCatalogItemsByClass(std::string_view classType) const {
  ItemList<CatalogItemWrapper> items;
  for (const auto& [id, item] : Catalog()) {
    if (item->ItemClass == classType) items.push_back(Linked(item));
  }
  return items;
}

// Never returns null: an unknown id throws, so callers dereference the result directly.
std::shared_ptr<CatalogItemWrapper> GameServiceApiImpl::GetCatalogItemById(std::string_view id) const {
  const auto* item = Catalog().Find(id);
  if (!item) throw NotInCatalog(id);
  return Linked(*item);
}

ItemList<CatalogItemWrapper> GameServiceApiImpl::GetWeaponList() const {
  auto weapons = GetCatalogItemsByClass(ItemClassType::Weapon);
  // These are the shared wrappers and not copies, so the flag is set again on every call to match
  // the inventory.
  for (const auto& weapon : weapons) weapon->IsUnlocked = weapon->InventoryItem != nullptr;
  return weapons;
}

ItemList<ThrowableCatalogItem> GameServiceApiImpl::GetBoosterList() const {
  // Owning uses of a booster does not unlock it; a separate grant item does. ROCKET is unlocked by
  // owning ROCKET_GRANT.
  const auto isGranted = [this](const auto& booster) {
    return GetUserInventoryItem(booster.ItemId + "_GRANT") != nullptr;
  };
  auto boosters = MakeKinds<ThrowableCatalogItem>(GetCatalogItemsByClass(ItemClassType::Booster), isGranted);
  // False sorts before true, so unlocked boosters lead. Among them 5 uses give the key -5 and come
  // before 2 uses with -2; prices break the ties.
  return SortedBy(std::move(boosters), [](const ThrowableCatalogItem& booster) {
    return std::tuple(!booster.IsUnlocked, MostOwned(booster), booster.PriceInSC, booster.PriceInHC);
  });
}

ItemList<CharacterSkin> GameServiceApiImpl::GetCharacterSkins() const {
  const auto wrappers = GetCatalogItemsByClass(ItemClassType::CharacterSkin);
  return SortedBy(MakeKinds<CharacterSkin>(wrappers, ReachedAt(GetActualPlayerLevel())), [](const CharacterSkin& skin) {
    return std::tuple(!skin.IsUnlocked, MostOwned(skin), skin.PriceInHC, skin.PriceInSC);
  });
}

ItemList<WeaponSkin> GameServiceApiImpl::GetWeaponSkins() const {
  const auto weapons = GetWeaponList();
  auto skins =
      MakeKinds<WeaponSkin>(GetCatalogItemsByClass(ItemClassType::WeaponSkin), ReachedAt(GetActualPlayerLevel()));
  for (const auto& skin : skins) {
    const auto weapon = std::ranges::find(weapons, skin->WeaponId, &CatalogItemWrapper::ItemId);
    if (weapon != weapons.end()) skin->Weapon = *weapon;
    // A skin needs the player's level, a weapon found in the list, and that weapon unlocked. A
    // skin whose weapon is not found stays locked.
    skin->IsUnlocked = skin->IsUnlocked && skin->Weapon && skin->Weapon->IsUnlocked;
  }
  // Unlike the other lists, this one tells no count from a count of 0: uses of 3, 0 and none give
  // (false, -3), (false, 0) and (true, 0), in that order.
  return SortedBy(std::move(skins), [](const WeaponSkin& skin) {
    return std::tuple(!skin.IsUnlocked, Descending(skin.RemainingUses()), Descending(skin.PriceInSC),
                      Descending(skin.PriceInHC), PlaceOfBall(skin.WeaponId), skin.LevelRequirement);
  });
}

ItemList<Emoji> GameServiceApiImpl::GetEmojies() const {
  const auto wrappers = GetCatalogItemsByClass(ItemClassType::Emoji);
  return SortedBy(MakeKinds<Emoji>(wrappers, ReachedAt(GetActualPlayerLevel())),
                  [](const Emoji& emoji) { return std::tuple(emoji.PriceInHC, emoji.PriceInSC); });
}

// Unlocked stickers come first, and among those the owned ones. The rest of the order is the
// catalog's.
ItemList<RaftSticker> GameServiceApiImpl::GetRaftStickers() const {
  const auto wrappers = GetCatalogItemsByClass(ItemClassType::RaftSticker);
  return SortedBy(MakeKinds<RaftSticker>(wrappers, ReachedAt(GetActualPlayerLevel())),
                  [](const RaftSticker& sticker) { return std::tuple(!sticker.IsUnlocked, !sticker.InventoryItem); });
}

ItemList<Models::RaftPiece> GameServiceApiImpl::GetRaftHulls() const {
  ItemList<Models::RaftPiece> hulls;
  for (const auto& hull : GetCatalogItemsByClass(ItemClassType::RaftHull)) {
    // Owning the hull itself does not decide this; its grant item does. That item must be in the
    // catalog for each hull, or IsHullGranted throws and no list is returned.
    hulls.push_back(std::make_shared<Models::RaftPiece>(*hull, true, IsHullGranted(GrantOfHull(hull->ItemId))));
  }
  return SortedBy(std::move(hulls), MostOwned);
}

ItemList<Models::RaftPiece> GameServiceApiImpl::GetRaftPieces() const {
  ItemList<Models::RaftPiece> pieces;
  for (const auto& piece : GetCatalogItemsByClass(ItemClassType::RaftPiece)) {
    // A piece has no grant item: owning it is enough.
    pieces.push_back(std::make_shared<Models::RaftPiece>(*piece, false, piece->InventoryItem != nullptr));
  }
  return SortedBy(std::move(pieces), MostOwned);
}

bool GameServiceApiImpl::IsRaftHullUnlocked(RaftPieceMaterial materialType, RaftSize size) const {
  // Indexed by the value of RaftPieceMaterial, so the order must follow the enum. Value 1 gives
  // WOOD, and a value past the end makes at() throw.
  constexpr std::array kMaterials{"PLASTIC", "WOOD", "METAL"};
  return IsHullGranted(
      fmt::format("RAFT_HULL_GRANT_{}_{}", kMaterials.at(static_cast<size_t>(materialType)), EnumName(size)));
}

// Both conditions must hold: a grant that requires level 5 does nothing for its owner at level 4.
bool GameServiceApiImpl::IsHullGranted(std::string_view grantId) const {
  const auto grant = GetCatalogItemById(grantId);
  return grant->InventoryItem && Locate::Player().PlayerLvl() >= grant->LevelRequirement;
}

std::vector<StoreItem> GameServiceApiImpl::GetRealMoneyStoreItems() const { return OnOffer(RMStoreItems); }
std::vector<StoreItem> GameServiceApiImpl::GetHCStoreItems() const { return OnOffer(HCStoreItems); }

// Takes the offers by value, so erasing leaves the stored lists whole.
std::vector<StoreItem> GameServiceApiImpl::OnOffer(std::vector<StoreItem> offers) const {
  // One visit serves all the offers, so they are judged by the same moment and the same inventory.
  const StoreVisit visit{inventory, Device::Version(), Device::Platform(), WallClock::Now(), WallClock::UtcNow()};
  std::erase_if(offers, [&](const StoreItem& offer) { return !offer.IsOfferedOn(visit); });
  return offers;
}

}  // namespace driftshot
