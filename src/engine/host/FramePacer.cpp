#include "engine/host/FramePacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace driftshot {
namespace {

/// A frame this close to the period counts as exact, so that the scheduler's jitter does not show as judder.
constexpr std::chrono::microseconds kJitter{1000};

}  // namespace

float FramePacer::WaitForNextFrame() {
  // A late frame is forgiven instead of being made up for.
  m_Due = std::max<Moment>(m_Due + m_Period, Clock::now());
  std::this_thread::sleep_until(m_Due);

  const Moment now = Clock::now();
  const Duration elapsed = now - std::exchange(m_LastFrame, now);
  return static_cast<float>((std::chrono::abs(elapsed - m_Period) < kJitter ? m_Period : elapsed).count());
}

}  // namespace driftshot
