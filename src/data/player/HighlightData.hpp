#pragma once

#include <string>

#include "data/player/BadgeTag.hpp"
#include "engine/base/OrderedMap.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// The notification badges, by the id of what they mark.
struct HighlightData {
  OrderedMap<std::string, BadgePath> Highlighters;
  /// The ids that may never be marked again.
  OrderedMap<std::string, bool> Highlighters_NeverShow;
  JSON_FIELDS(Highlighters, Highlighters_NeverShow)
};

}  // namespace driftshot
