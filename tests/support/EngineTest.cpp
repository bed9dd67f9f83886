/*
 * Gives a test a repeatable engine, with a fixed seed, a fixed wall clock, frames of equal length
 * and a log that is collected in lists.
 */
#include "support/EngineTest.hpp"

#include "engine/timing/WallClock.hpp"

namespace driftshot {

EngineTest::EngineTest() {
  m_PreviousSink = Log::Redirect([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) m_Errors.emplace_back(line);
    if (level == Log::Level::Warning) m_Warnings.emplace_back(line);
  });
  m_QuietLinesWereHeard = Log::HearQuietLines(true);
  Random::Seed(1);
  WallClock::Set(*ParseDateTime("2026-03-09 12:00:00"));
}

EngineTest::~EngineTest() {
  // The engine shuts down before the old sink returns, so errors logged on the way out still fail
  // the test.
  ShutDownEngine();
  Log::Redirect(m_PreviousSink);
  Log::HearQuietLines(m_QuietLinesWereHeard);
  EXPECT_THAT(m_Errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Service<FrameLoop>().RunFrame(kFrame);
}

// Rounding keeps a quotient just under a whole number from losing a frame: 0.4 seconds are 24
// frames.
void EngineTest::RunFor(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

}  // namespace driftshot
