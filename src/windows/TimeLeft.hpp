#pragma once

#include <string>

#include "engine/timing/WallClock.hpp"

namespace driftshot {

/// A wait as a countdown shows it. One that is over reads as zero.
struct TimeLeft {
  explicit TimeLeft(TimeSpan span);

  /// "5h:3m:9s"
  std::string HoursToSeconds() const;
  /// "6d:23h:59m"
  std::string DaysToMinutes() const;
  /// "1d:0h:0m:0s"
  std::string DaysToSeconds() const;
  /// "07:05"
  std::string Clock() const;

  int days;
  int hours;
  int minutes;
  int seconds;
};

}  // namespace driftshot
