/*
 * Gives the date and time from the device, or from a VirtualClock once FindService finds one, and
 * converts them to and from text. Set stores when the first frame would have been, and UtcNow adds
 * the frame clock's unscaled time to that. The zone offset is added for the device's clock only.
 */
#include "engine/timing/WallClock.hpp"

#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/base/Services.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

namespace chrono = std::chrono;

struct VirtualClock {
  DateTime atFirstFrame;
};

TimeSpan SinceFirstFrame() {
  return chrono::round<TimeSpan>(chrono::duration<double>(Service<FrameClock>().unscaledNow));
}

// Asked anew at each call, so a change to or from summer time is followed.
chrono::seconds ZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return chrono::seconds(local.tm_gmtoff);
}

}  // namespace

DateTime WallClock::Now() { return FindService<VirtualClock>() ? UtcNow() : UtcNow() + ZoneOffset(); }

DateTime WallClock::UtcNow() {
  if (const auto* clock = FindService<VirtualClock>()) return clock->atFirstFrame + SinceFirstFrame();
  return DateTime(chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch()));
}

// Set to 12:00:00 when 5 s have passed, it stores 11:59:55; at 8 s UtcNow gives 12:00:03.
void WallClock::Set(DateTime now) { Service<VirtualClock>().atFirstFrame = now - SinceFirstFrame(); }

std::string FormatDateTime(DateTime time) {
  // Rounds down rather than towards zero, so times before 1970 also get the right day and a
  // positive clock.
  const auto day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss clock(time - day);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The separator is matched but not counted, so a date alone yields 3 fields and a full time 6; a
  // time that breaks off yields 4 or 5 and is refused.
  const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%*1[ T]%2u:%2u:%2u", &year, &month, &day, &hour,
                                 &minute, &second);
  if (fields != 3 && fields != 6) return std::nullopt;
  if (year > 9999 || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  const auto date = chrono::year(static_cast<int>(year)) / chrono::month(month) / chrono::day(day);
  // Catches what the limits above let by, such as month 0 or 30 February.
  if (!date.ok()) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace driftshot
