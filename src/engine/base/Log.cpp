/*
 * Counts errors and hands every line to a single replaceable sink, at first standard error.
 */
#include "engine/base/Log.hpp"

#include <utility>

namespace driftshot::Log {
namespace {

void WriteToStandardError(Level level, std::string_view line) {
  // Indexed by the number of the level, so the order must match `Level`.
  constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};
  fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(level)], line);
}

Sink g_Sink = WriteToStandardError;
int g_ErrorCount = 0;

}  // namespace

void Write(Level level, std::string_view line) {
  // Counted before the sink is called, so redirected errors count too.
  if (level == Level::Error) ++g_ErrorCount;
  g_Sink(level, line);
}

Sink Redirect(Sink sink) { return std::exchange(g_Sink, std::move(sink)); }

bool HearQuietLines(bool hear) { return std::exchange(g_QuietLinesHeard, hear); }

int ErrorCount() { return g_ErrorCount; }

}  // namespace driftshot::Log
