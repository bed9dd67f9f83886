/*
 * Decides whether an offer is shown on a visit: each condition can refuse it, and only an offer
 * that passes them all is shown.
 */
#include "data/catalog/StoreItem.hpp"

#include <algorithm>
#include <array>

#include "data/catalog/CatalogItemWrapper.hpp"

namespace driftshot {
namespace {

std::string_view WeekdayName(DateTime time) {
  constexpr std::array kNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // The encoding counts from Sunday as 0 to Saturday as 6, which fixes the order of the names.
  return kNames[std::chrono::weekday(std::chrono::floor<std::chrono::days>(time)).c_encoding()];
}

}  // namespace

bool StoreItem::IsOfferedOn(const StoreVisit& visit) const {
  const auto isOwned = [&](std::string_view itemId) { return FindInstance(visit.owned, itemId) != nullptr; };

  if (!MinAppVersion.empty() && visit.appVersion < MinAppVersion) return false;
  if (!MaxAppVersion.empty() && visit.appVersion > MaxAppVersion) return false;
  if (IsOneTime && Item && isOwned(Item->ItemId)) return false;
  if (!std::ranges::all_of(Prerequisites, isOwned)) return false;
  // The weekday follows the player's local time, while the offer's period below uses universal
  // time. A list that is present but empty refuses every day.
  if (SpecialDayOfWeeks && std::ranges::count(*SpecialDayOfWeeks, WeekdayName(visit.localTime)) == 0) return false;
  // Both ends are exclusive: at the exact start the offer is still hidden.
  if (SpecialOfferStartTime && *SpecialOfferStartTime >= visit.universalTime) return false;
  if (SpecialOfferEndTime && *SpecialOfferEndTime <= visit.universalTime) return false;
  return Platform.empty() || Platform == visit.platform;
}

}  // namespace driftshot
