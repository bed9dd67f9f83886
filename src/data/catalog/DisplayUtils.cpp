/*
 * Picks the words for a name: the display name if it has one, else the description, else the name
 * itself, split into words on request. Currencies pass through the same choice with their fixed
 * wording as the description.
 */
#include "data/catalog/DisplayUtils.hpp"

#include <regex>

namespace driftshot::DisplayUtils {
namespace {

std::string_view DescriptionOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::SC: return "Coins";
    case CurrencyType::HC: return "Diamonds";
    case CurrencyType::RM: return "Real Money";
    case CurrencyType::SP: return "Social Points";
    // XP has no wording, so the empty description makes it show under its own name.
    default: return {};
  }
}

std::string SeparateWords(std::string name) {
  // A capital followed by a small letter starts a word, so runs of capitals stay together:
  // "HCStore" becomes "HC Store".
  name = std::regex_replace(name, std::regex("[A-Z][a-z]"), " $0");
  name = std::regex_replace(name, std::regex("([0-9]+)([A-Za-z])"), " $1 $2");
  return name.erase(0, name.find_first_not_of(' '));
}

}  // namespace

std::string DisplayName(const Member& member, bool separateCamelCase) {
  if (!member.displayName.empty()) return std::string(member.displayName);
  if (!member.description.empty()) return std::string(member.description);
  return separateCamelCase ? SeparateWords(std::string(member.name)) : std::string(member.name);
}

std::string DisplayName(CurrencyType value, bool separateCamelCase) {
  return DisplayName(Member{.name = EnumName(value), .description = DescriptionOf(value)}, separateCamelCase);
}

}  // namespace driftshot::DisplayUtils
