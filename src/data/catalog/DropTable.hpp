#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// One weighted entry of a drop table.
struct Node {
  /// "TableId" if the entry leads to another table; anything else if it names a catalog item.
  std::string ResultItemType;
  std::string ResultItem;
  int Weight = 0;
  JSON_FIELDS(ResultItemType, ResultItem, Weight)
};

/// What one kind of box can hold.
struct DropTable {
  std::string TableId;
  std::vector<Node> Nodes;
  JSON_FIELDS(TableId, Nodes)
};

}  // namespace driftshot
