/*
 * Splits a time span into days, hours, minutes and seconds once, on construction, and formats
 * those stored parts as text.
 */
#include "windows/TimeLeft.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace driftshot {

TimeLeft::TimeLeft(TimeSpan span) {
  // A negative span becomes zero and fractions of a second are dropped, so 90061.9 seconds give 1
  // day, 1 hour, 1 minute and 1 second.
  const auto total = std::chrono::floor<std::chrono::seconds>(std::max(span, TimeSpan::zero()));
  const auto wholeDays = std::chrono::floor<std::chrono::days>(total);
  const std::chrono::hh_mm_ss rest(total - wholeDays);
  days = static_cast<int>(wholeDays.count());
  hours = static_cast<int>(rest.hours().count());
  minutes = static_cast<int>(rest.minutes().count());
  seconds = static_cast<int>(rest.seconds().count());
}

std::string TimeLeft::HoursToSeconds() const { return fmt::format("{}h:{}m:{}s", hours, minutes, seconds); }

std::string TimeLeft::DaysToMinutes() const { return fmt::format("{}d:{}h:{}m", days, hours, minutes); }

std::string TimeLeft::DaysToSeconds() const { return fmt::format("{}d:{}h:{}m:{}s", days, hours, minutes, seconds); }

std::string TimeLeft::Clock() const { return fmt::format("{:02}:{:02}", hours, minutes); }

}  // namespace driftshot
