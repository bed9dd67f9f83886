/*
 * Keeps the list of running cameras, converts between screen and world, and gathers what a camera
 * sees into a draw list. Two views exist side by side: View uses the current position and size,
 * for conversions, while DrawnView blends between fixed steps, for drawing. Gather also remembers
 * from one picture to the next how high an opaque cover reached, and uses that to leave out what
 * lies behind it.
 */
#include "engine/render/Camera.hpp"

#include <ranges>

#include "engine/host/Screen.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/gpu/Gpu.hpp"
#include "engine/scene/World.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

struct RunningCameras {
  std::vector<Ref<Camera>> list;
};

}  // namespace

Ref<Camera> Camera::Main() {
  // Searched from the back, so the camera enabled last wins; those that draw into a texture are
  // passed over.
  for (const Ref<Camera>& camera : All() | std::views::reverse) {
    if (!camera->m_Target) return camera;
  }
  return {};
}

std::span<const Ref<Camera>> Camera::All() { return Service<RunningCameras>().list; }

Camera::Camera(const Settings& settings) : m_Settings(settings) {
  if (settings.textureSize.x > 0 && settings.textureSize.y > 0) m_Target = Texture::RenderTarget(settings.textureSize);
}

void Camera::OnEnable() {
  Object().SetInterpolated(true);
  Service<RunningCameras>().list.push_back(this);
}

void Camera::OnDisable() { std::erase(Service<RunningCameras>().list, Ref(this)); }

void Camera::SetOrthographicSize(float size) {
  const FrameClock& clock = Service<FrameClock>();
  // Outside a fixed step the mark is -1, so the new size is drawn at once instead of being
  // blended.
  const double step = clock.inFixedStep ? clock.steppedUntil : -1.0;
  // Only the first change in a step saves the old size. Going from 5 to 6 and then 7 in one step
  // still blends from 5.
  if (std::exchange(m_ZoomingStep, step) != step) m_SizeBeforeStep = m_Settings.size;
  m_Settings.size = size;
}

glm::ivec2 Camera::PixelSize() const { return m_Target ? m_Target->size : Screen::Size(); }

float Camera::Aspect() const { return static_cast<float>(PixelSize().x) / PixelSize().y; }

Rect Camera::View() const { return ViewAround(Object().Position2D(), m_Settings.size); }

Rect Camera::DrawnView() const {
  const FrameClock& clock = Service<FrameClock>();
  const bool zooming = m_ZoomingStep == clock.steppedUntil;
  // Halfway to the next step, a zoom from 5 to 7 is drawn at 6.
  const float size = zooming ? Lerp(m_SizeBeforeStep, m_Settings.size, clock.StepFraction()) : m_Settings.size;
  return ViewAround(Object().DrawMatrix().origin, size);
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  const Rect view = View();
  // The view's minimum corner belongs to screen point (0, 0), and WorldToScreen is the exact
  // reverse.
  return view.min + screenPoint / Vec2(PixelSize()) * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
  const Rect view = View();
  return (worldPoint - view.min) / view.Size() * Vec2(PixelSize());
}

void Camera::ReleaseTarget() {
  // The graphics service may be absent, in which case there is nothing to release from.
  if (Gpu* gpu = FindService<Gpu>(); gpu && m_Target) gpu->Textures().Release(*m_Target);
}

void Camera::Gather(DrawList& list) const {
  const World& world = Service<World>();
  const auto gather = [&] {
    list.Begin(DrawnView(), m_CoverSorting);
    for (int i = 0; i < world.RootCount(); ++i) Drawable::DrawTree(world.Root(i), list, m_Settings.layers);
    list.Finish();
    const std::optional<Cover> cover = LastCoverOf(list);
    return cover ? std::optional(DrawList::SortingOf(list.Runs()[cover->run])) : std::nullopt;
  };
  // Behind a screen that hides the world, nothing of the world is gathered. The first time that nothing as high as
  // that screen hides the view, what it hid may show: the view is gathered again, whole, for the same picture.
  std::optional<std::uint64_t> cover = gather();
  // An empty optional compares less than any value, so finding no cover at all also leads here.
  // The old limit must be cleared first, or the second gathering would leave out the same things
  // again.
  if (m_CoverSorting && cover < m_CoverSorting) {
    m_CoverSorting.reset();
    cover = gather();
  }
  m_CoverSorting = cover;
}

}  // namespace driftshot
