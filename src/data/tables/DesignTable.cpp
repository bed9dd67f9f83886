/*
 * Loads a design table's text through the resource service and parses it, naming the table in
 * either failure.
 */
#include "data/tables/DesignTable.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Services.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot {

Json ReadDesignTable(std::string_view path) {
  const auto text = Service<Resources>().ReadText(path);
  if (!text) throw std::runtime_error(fmt::format("The table {} is missing", path));
  try {
    return Json::Parse(*text);
  } catch (const JsonError& error) {
    // Keeps the type, so handlers of JsonError still catch it.
    throw JsonError(fmt::format("The table {} is malformed: {}", path, error.what()));
  }
}

}  // namespace driftshot
