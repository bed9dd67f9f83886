#pragma once

#include "engine/base/EnumNames.hpp"

namespace driftshot {

/// Coins, diamonds, experience, real money and social points. Prices and balances are keyed by these names.
enum class CurrencyType { SC, HC, XP, RM, SP };
ENUM_NAMES(CurrencyType, SC, HC, XP, RM, SP)

}  // namespace driftshot
