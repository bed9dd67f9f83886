#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.hpp"

namespace driftshot {

/// Collects the log, in place of printing it, for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : m_Previous(Log::Redirect([this](Log::Level level, std::string_view line) {
          (level == Log::Level::Info ? infos : level == Log::Level::Warning ? warnings : errors).emplace_back(line);
        })) {}
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { Log::Redirect(m_Previous); }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  Log::Sink m_Previous;
};

}  // namespace driftshot
