/*
 * Builds the wrapped catalog items from plain catalog records. The custom data is JSON text that
 * MergeCustomData lays over the members of whichever type is being built. A constructor reaches
 * only the members that its own type lists, so each derived constructor copies or builds its base
 * and then merges the same text again.
 */
#include "data/catalog/CatalogItemWrapper.hpp"

#include "data/catalog/CatalogKinds.hpp"
#include "data/catalog/CurrencyType.hpp"
#include "engine/base/Log.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {
namespace {

/// Fills the members that `Kind` lists. An item with faulty custom data keeps what was read before the fault.
template <class Kind>
void MergeCustomData(Kind& item) {
  // Parsing happens inside the try as well, so faulty JSON in one item is logged and does not stop
  // the others from being built.
  try {
    MergeJson(item.ReadCustomData(), item);
  } catch (const JsonError& error) {
    Log::Error("The custom data of {} is faulty: {}", item.ItemId, error.what());
  }
}

// An entry of 0 gives 0, while a missing entry gives nullopt, so the two stay distinct.
std::optional<int> PriceIn(const LocalCatalogItem& item, CurrencyType currency) {
  const int* price = item.VirtualCurrencyPrices.Find(EnumName(currency));
  return price ? std::optional(*price) : std::nullopt;
}

}  // namespace

Json LocalCatalogItem::ReadCustomData() const {
  // Blank text gives a default Json instead of going to the parser.
  const bool isBlank = CustomData.find_first_not_of(" \t\r\n") == std::string::npos;
  return isBlank ? Json() : Json::Parse(CustomData);
}

CatalogItemWrapper::CatalogItemWrapper(const LocalCatalogItem& catalogItem, std::shared_ptr<ItemInstance> inventoryItem)
    : LocalCatalogItem(catalogItem),
      PriceInSC(PriceIn(catalogItem, CurrencyType::SC)),
      PriceInHC(PriceIn(catalogItem, CurrencyType::HC)),
      PriceInXP(PriceIn(catalogItem, CurrencyType::XP)),
      InventoryItem(std::move(inventoryItem)) {
  // These describe the listing, not the item.
  CatalogVersion.clear();
  CanBecomeCharacter = false;
  InitialLimitedEditionCount = 0;
  ActivatedMembership = Json();

  MergeCustomData(*this);
}

ThrowableCatalogItem::ThrowableCatalogItem(const CatalogItemWrapper& catalogItem) : CatalogItemWrapper(catalogItem) {
  MergeCustomData(*this);
}

// The base constructor has already merged the members of ThrowableCatalogItem; this pass adds
// those of WeaponSkin.
WeaponSkin::WeaponSkin(const CatalogItemWrapper& catalogItem) : ThrowableCatalogItem(catalogItem) {
  MergeCustomData(*this);
}

CharacterSkin::CharacterSkin(const CatalogItemWrapper& catalogItem) : CatalogItemWrapper(catalogItem) {
  MergeCustomData(*this);
}

Emoji::Emoji(const CatalogItemWrapper& catalogItem) : CatalogItemWrapper(catalogItem) { MergeCustomData(*this); }

RaftSticker::RaftSticker(const CatalogItemWrapper& catalogItem) : CatalogItemWrapper(catalogItem) {
  MergeCustomData(*this);
}

Models::RaftPiece::RaftPiece(const CatalogItemWrapper& catalogItem, bool isRaftHull, bool isUnlocked)
    : CatalogItemWrapper(catalogItem), IsRaftHull(isRaftHull) {
  MergeCustomData(*this);
  // Set after the merge, so that the custom data cannot override the caller's value.
  IsUnlocked = isUnlocked;
}

}  // namespace driftshot
