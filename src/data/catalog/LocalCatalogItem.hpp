#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.hpp"
#include "engine/storage/Json.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// Amounts by currency name, such as "SC".
using CurrencyAmounts = OrderedMap<std::string, int>;

/// What an item grants when it is opened.
struct Bundle {
  /// An id that is listed several times is granted that often.
  std::vector<std::string> BundledItems;
  /// Drop tables, each of which is shown as a box.
  std::vector<std::string> BundledResultTables;
  CurrencyAmounts BundledVirtualCurrencies;
  JSON_FIELDS(BundledItems, BundledResultTables, BundledVirtualCurrencies)
};

struct Consumable {
  std::optional<int> UsageCount;
  std::optional<int> UsagePeriod;
  Json UsagePeriodGroup;
  JSON_FIELDS(UsageCount, UsagePeriod, UsagePeriodGroup)
};

/// Nothing is sold for real money.
struct RealCurrencyPrices {
  void Fields(auto&) {}
};

/// One item, as the catalog lists it.
struct LocalCatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string CatalogVersion;
  std::string DisplayName;
  std::string Description;
  /// The shops charge the first of these.
  CurrencyAmounts VirtualCurrencyPrices;
  std::optional<driftshot::RealCurrencyPrices> RealCurrencyPrices;
  std::vector<std::string> Tags;
  /// The text of a JSON object, whose members fill the item's wrapper and any reward that is made of it.
  std::string CustomData;
  std::optional<driftshot::Consumable> Consumable;
  Json Container;
  std::optional<driftshot::Bundle> Bundle;
  bool CanBecomeCharacter = false;
  bool IsStackable = false;
  bool IsTradable = false;
  /// The icon of a reward made of this item, if the custom data names none.
  std::string ItemImageUrl;
  bool IsLimitedEdition = false;
  int InitialLimitedEditionCount = 0;
  Json ActivatedMembership;
  JSON_FIELDS(ItemId, ItemClass, CatalogVersion, DisplayName, Description, VirtualCurrencyPrices, RealCurrencyPrices,
              Tags, CustomData, Consumable, Container, Bundle, CanBecomeCharacter, IsStackable, IsTradable,
              ItemImageUrl, IsLimitedEdition, InitialLimitedEditionCount, ActivatedMembership)

  /// The custom data, parsed; null if it is blank. Throws `JsonError` if it is malformed.
  Json ReadCustomData() const;
};

}  // namespace driftshot
