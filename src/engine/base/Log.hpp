#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The engine's log. An error means a fault in the program: tests and playtests fail on one.
/// What the program expects and copes with, such as a damaged save, is a warning.
namespace driftshot::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Sends the lines somewhere other than standard error, and returns where they went before.
Sink Redirect(Sink sink);

/// How many errors have been logged since the program started.
int ErrorCount();

/// Whether anyone hears the lines that the shipped program keeps to itself. Tests and playtests do.
inline bool g_QuietLinesHeard = false;

/// Lets the quiet lines through, or stops them, and returns whether they went through before.
bool HearQuietLines(bool hear);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// A warning that only tests and playtests hear: the shipped program does not even build its line.
template <class... Args>
void QuietWarning(fmt::format_string<Args...> format, Args&&... args) {
  if (g_QuietLinesHeard) Warning(format, std::forward<Args>(args)...);
}

/// An error that only tests and playtests hear, and fail on: the shipped program does not even build its line.
template <class... Args>
void QuietError(fmt::format_string<Args...> format, Args&&... args) {
  if (g_QuietLinesHeard) Error(format, std::forward<Args>(args)...);
}

}  // namespace driftshot::Log
