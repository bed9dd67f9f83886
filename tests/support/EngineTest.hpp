#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/scene/FrameLoop.hpp"

namespace driftshot {

/// A fresh, seeded engine on a virtual clock, without a window. It hears the lines that the shipped game keeps to
/// itself, and any error that is logged fails the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  EngineTest();
  ~EngineTest() override;

  static void RunFrames(int count = 1);
  /// Runs frames for that much real time.
  static void RunFor(float seconds);

  /// Hands over the errors logged so far, for a test that expects some.
  std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(m_Warnings, {}); }

 private:
  Log::Sink m_PreviousSink;
  bool m_QuietLinesWereHeard = false;
  std::vector<std::string> m_Errors;
  std::vector<std::string> m_Warnings;
};

}  // namespace driftshot
