#include "effects/scenery/Perspective.hpp"

#include "data/design/WorldMap_SO.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/FrameLoop.hpp"

namespace driftshot {
namespace {

/// The camera size at which the backdrop has the size that it was drawn at.
constexpr float kLifeSizeCamera = 6.f;
/// Even the horizon gives a little to the zoom, or zooming would seem to move only the rafts.
constexpr float kZoomFollowed = 0.8f;
constexpr float kHorizonPerSize = 0.25f;
constexpr float kHorizonPerHeight = 0.28f;
/// In radians: a second, and from the rafts to the horizon.
constexpr float kSwellRate = 1.5f;
constexpr float kSwellLag = 16.f;
/// Bands overlap their neighbours and the edges of the view by this much.
constexpr float kOverlap = 0.1f;

float SizeOf(const Rect& view) { return view.Height() * 0.5f; }

}  // namespace

float HorizonIn(const Rect& view) {
  return kWaterline + kHorizonPerSize * SizeOf(view) + kHorizonPerHeight * std::max(view.Centre().y, 0.f);
}

float ScaleAtDistance(float distance, const Rect& view) {
  return Lerp(1.f, SizeOf(view) / kLifeSizeCamera, distance * kZoomFollowed);
}

void ViewFollower::OnCreate() {
  Service<FrameLoop>().On(Phase::Layout).Add(this, [this] {
    if (!IsRunning()) return;
    if (const Ref<Camera> camera = Camera::Main()) Follow(camera->DrawnView());
  });
}

void DepthLayer::Follow(const Rect& view) {
  const auto& [distance, repeat, lift, height, heave] = m_Settings;
  const float scale = ScaleAtDistance(distance, view);
  float offset = (Object().Parent()->Position2D().x - view.Centre().x) * (1.f - distance);
  if (repeat > 0.f) offset = std::remainder(offset, repeat * scale);
  const float swell = heave * height * std::sin(Time::Now() * kSwellRate + distance * kSwellLag + lift);
  Object().SetPosition(Vec2(view.Centre().x + offset, Lerp(kWaterline, HorizonIn(view), distance) + lift + swell));
  Object().SetLocalScale(Vec2(scale, scale * height));
}

void ViewFill::Follow(const Rect& view) {
  const auto& [band, depth] = m_Settings;
  float top = view.max.y + kOverlap;
  float bottom = HorizonIn(view) - kOverlap;
  if (band == Band::OpenSea) {
    top = HorizonIn(view);
    bottom = kWaterline - depth - kOverlap;
  } else if (band == Band::Shallows) {
    top = kWaterline;
    bottom = kWaterline - depth - kOverlap;
  } else if (band == Band::Depths) {
    top = kWaterline - depth;
    bottom = std::min(view.min.y, top) - kOverlap;
  }
  Object().SetPosition(Vec2(view.Centre().x, (top + bottom) * 0.5f));
  Object().SetLocalScale(Vec2(view.Width() + 2.f * kOverlap, top - bottom));
}

void SkyPainter::LateUpdate() { Object().Get<SpriteRenderer>()->SetGradient({colors->_ColorA, colors->_ColorB}); }

}  // namespace driftshot
