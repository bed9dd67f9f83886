#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace driftshot {

using TimeSpan = std::chrono::milliseconds;

/// A date and time as a clock on the wall shows it, without a zone.
using DateTime = std::chrono::local_time<TimeSpan>;

/// The device's date and time.
namespace WallClock {

DateTime Now();
DateTime UtcNow();

/// Replaces the device's clock with one that shows `now` and runs with the frames, in a zone at UTC.
void Set(DateTime now);

}  // namespace WallClock

/// Writes "2026-03-09 14:05:00", whatever the device's language.
std::string FormatDateTime(DateTime time);

/// Reads "2026-03-09 14:05:00", the same with a "T" for the blank, or the date alone.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace driftshot
