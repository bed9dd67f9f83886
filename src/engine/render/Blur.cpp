#include "engine/render/Blur.hpp"

#include <utility>

namespace driftshot {
namespace {

/// The result is collected after a fixed number of frames, not when it happens to be ready, so that runs repeat.
constexpr int kFramesToWork = 3;

glm::ivec4 ChannelsOf(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

/// Blurs each row and writes it as a column, so that doing it twice blurs both ways and ends upright.
void BlurRowsIntoColumns(const Pixels& from, Pixels& to, int radius) {
  to.size = {from.size.y, from.size.x};
  const int boxWidth = 2 * radius + 1;
  for (int y = 0; y < from.size.y; ++y) {
    const auto at = [&](int x) { return ChannelsOf(from.At(std::clamp(x, 0, from.size.x - 1), y)); };
    glm::ivec4 sum(boxWidth / 2);
    for (int x = -radius; x <= radius; ++x) sum += at(x);
    for (int x = 0; x < from.size.x; ++x) {
      const glm::u8vec4 mean(sum / boxWidth);
      to.At(y, x) = {mean.r, mean.g, mean.b, mean.a};
      sum += at(x + radius + 1) - at(x - radius);
    }
  }
}

}  // namespace

Pixels Blurred(Pixels pixels, int radius, int passes) {
  if (pixels.data.empty() || radius <= 0) return pixels;
  Pixels turned = pixels;
  for (int pass = 0; pass < passes; ++pass) {
    BlurRowsIntoColumns(pixels, turned, radius);
    BlurRowsIntoColumns(turned, pixels, radius);
  }
  return pixels;
}

void BlurFilter::Blur(Pixels pixels, std::function<void(Pixels)> onDone) {
  m_Result = std::async(std::launch::async, Blurred, std::move(pixels), m_Settings.radius, m_Settings.passes);
  m_OnDone = std::move(onDone);
  m_FramesLeft = kFramesToWork;
}

void BlurFilter::Update() {
  if (m_Result.valid() && --m_FramesLeft <= 0) std::exchange(m_OnDone, nullptr)(m_Result.get());
}

}  // namespace driftshot
