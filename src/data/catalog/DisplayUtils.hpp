#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalog/CurrencyType.hpp"
#include "engine/base/EnumNames.hpp"

/// Turns names from the code into words for the player.
namespace driftshot::DisplayUtils {

/// A name from the code, with any wording that was chosen for it.
struct Member {
  std::string_view name;
  std::string_view displayName;
  std::string_view description;
};

/// The member's display name, else its description, else its name: "MachineGun" can become "Machine Gun".
std::string DisplayName(const Member& member, bool separateCamelCase = true);

/// "Coins", "Diamonds" and so on.
std::string DisplayName(CurrencyType value, bool separateCamelCase = true);

std::string DisplayName(NamedEnum auto value, bool separateCamelCase = true) {
  return DisplayName(Member{EnumName(value)}, separateCamelCase);
}

template <NamedEnum Enum>
std::vector<Enum> GetEnumValues() {
  std::vector<Enum> values;
  for (const auto& entry : kEnumTable<Enum>) values.push_back(entry.value);
  return values;
}

}  // namespace driftshot::DisplayUtils
