/*
 * Keeps the screen's size and insets in a service, so both return to their defaults after
 * ShutDownServices.
 */
#include "engine/host/Screen.hpp"

#include "engine/base/Services.hpp"

namespace driftshot::Screen {
namespace {

struct Measurements {
  glm::ivec2 size{1920, 1080};
  Vec2 leftBottomInset{0.f};
  Vec2 rightTopInset{0.f};
};

}  // namespace

glm::ivec2 Size() { return Service<Measurements>().size; }

Rect SafeArea() {
  const Measurements& screen = Service<Measurements>();
  return {screen.leftBottomInset, Vec2(screen.size) - screen.rightTopInset};
}

// Each side is at least 1, so Aspect never divides by zero: 800 by 0 becomes 800 by 1.
void SetSize(glm::ivec2 size) { Service<Measurements>().size = glm::max(size, 1); }

void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop) {
  Service<Measurements>().leftBottomInset = leftBottom;
  Service<Measurements>().rightTopInset = rightTop;
}

}  // namespace driftshot::Screen
