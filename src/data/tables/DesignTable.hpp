#pragma once

#include <string_view>

#include "engine/storage/JsonRecord.hpp"

namespace driftshot {

/// Parses one of the tables under assets/data. The game cannot run without them, so a missing or malformed one throws.
Json ReadDesignTable(std::string_view path);

template <class Table>
Table ReadDesignTable(std::string_view path) {
  return FromJson<Table>(ReadDesignTable(path));
}

}  // namespace driftshot
