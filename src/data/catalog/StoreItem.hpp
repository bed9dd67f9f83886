#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog/CurrencyType.hpp"
#include "data/catalog/ItemInstance.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {

struct CatalogItemWrapper;

/// One line of an offer.
struct StoreSubItem {
  std::string Name;
  std::string ItemId;
  std::string Icon;
  int Amount = 0;
};

/// Who is looking at the store, and when.
struct StoreVisit {
  const ItemInstances& owned;
  std::string_view appVersion;
  std::string_view platform;
  DateTime localTime;
  DateTime universalTime;
};

/// An offer in a store. A condition that is left empty holds for everybody.
struct StoreItem {
  bool IsOfferedOn(const StoreVisit& visit) const;

  std::shared_ptr<CatalogItemWrapper> Item;
  std::string Icon;
  std::string Thubnail;
  std::vector<StoreSubItem> SubItems;
  std::optional<uint32_t> Price;
  bool IsOneTime = false;
  CurrencyType Currency = CurrencyType::SC;
  bool IsSpecialOffer = false;
  /// In universal time.
  std::optional<DateTime> SpecialOfferStartTime;
  std::optional<DateTime> SpecialOfferEndTime;
  std::optional<float> DiscountPercent;
  /// Items that must all be owned.
  std::vector<std::string> Prerequisites;
  /// English names, such as "Saturday".
  std::optional<std::vector<std::string>> SpecialDayOfWeeks;
  /// Versions are compared as texts.
  std::string MinAppVersion;
  std::string MaxAppVersion;
  std::string ItemColor;
  std::string Platform;
};

}  // namespace driftshot
