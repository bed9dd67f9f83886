#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalog/CatalogItemWrapper.hpp"
#include "data/catalog/DropTable.hpp"

namespace driftshot {

/// Class texts that the catalog can be searched for, by their exact names.
enum class ItemClass {
  Unknown,
  BOOSTER,
  WEAPON,
  WEAPON_SKIN,
  RAFT_HULL,
  RAFT_HULL_GRANT,
  RAFT_PIECE,
  EMOJI,
  RAFTHULL_GRANT,
  RAFT_STICKER,
  RAFT_STICKER2,
  WORLDMAP,
  BOOSTER_BUNDLE,
  CURRENCY_BUNDLE,
  CHARACTER_SKIN
};
ENUM_NAMES(ItemClass, Unknown, BOOSTER, WEAPON, WEAPON_SKIN, RAFT_HULL, RAFT_HULL_GRANT, RAFT_PIECE, EMOJI,
           RAFTHULL_GRANT, RAFT_STICKER, RAFT_STICKER2, WORLDMAP, BOOSTER_BUNDLE, CURRENCY_BUNDLE, CHARACTER_SKIN)

struct CatalogData {
  std::string CatalogVersion;
  std::vector<LocalCatalogItem> Catalog;
  std::vector<DropTable> DropTables;
  JSON_FIELDS(CatalogVersion, Catalog, DropTables)
};

/// Every item of the game, and the tables that boxes are drawn from.
class LocalCatalog {
 public:
  /// Reads the catalog that the game ships with.
  LocalCatalog();

  /// Wraps every item; those in `inventory` are linked to their instance, and unlocked.
  void Initialize(const ItemInstances& inventory);

  const std::vector<LocalCatalogItem>& Catalog() const { return m_Data.Catalog; }
  const std::vector<DropTable>& BoxTables() const { return m_Data.DropTables; }

  std::vector<LocalCatalogItem> GetItemsByClass(ItemClass itemClass) const;

  /// Throws `std::out_of_range` for an unknown id.
  const LocalCatalogItem& GetItemByID(std::string_view ItemID) const;

  CatalogItems CatalogDataWrapped;

 private:
  CatalogData m_Data;
};

/// The error that every look-up of an unknown item raises.
std::out_of_range NotInCatalog(std::string_view itemId);

}  // namespace driftshot
