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

}  // namespace driftshot::Log
