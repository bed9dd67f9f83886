/*
 * Draws sizes and paths as thin ribbons over the scene. Each frame's render outlines the object's
 * own settings first, then looks up the probe, path and catcher beside it and draws those it
 * finds. The drawing helpers all end in DrawLine, so they share one line width, and nothing is
 * kept between frames.
 */
#include "devtools/DebugSizes.hpp"

#include <vector>

#include "battle/hazards/ShotCatcher.hpp"
#include "core/Layers.hpp"
#include "effects/placement/MU_Raycast.hpp"
#include "effects/placement/PointsPath.hpp"
#include "engine/render/Ribbon.hpp"

namespace driftshot {
namespace {

void DrawLine(DrawList& list, const std::vector<Vec2>& points) { DrawRibbon(list, {}, points, {.width = 0.04f}); }

void DrawCircle(DrawList& list, Vec2 centre, float radius) {
  constexpr int kDegreesPerSide = 15;
  std::vector<Vec2> rim;
  // The rim includes both 0 and 360 degrees: 25 points for 24 sides, the last one closing the
  // ring.
  for (int angle = 0; angle <= 360; angle += kDegreesPerSide) rim.push_back(centre + DirectionAt(angle) * radius);
  // A size of zero means not wanted, so the default settings draw no circle.
  if (radius > 0.f) DrawLine(list, rim);
}

void DrawProbe(DrawList& list, const MU_Raycast& probe) {
  constexpr int kBeads = 25;
  const Vec2 from = probe.Object().Position2D();
  const Vec2 to = from + probe.Object().Right() * probe.MaxRayDistance;
  DrawLine(list, {from, to});
  // Counting from 1 leaves the origin bare: the first bead lies 1/25 of the way along and the last
  // at the full distance.
  for (int i = 1; i <= kBeads; ++i) DrawCircle(list, Lerp(from, to, static_cast<float>(i) / kBeads), probe.SphereScale);
}

void DrawPath(DrawList& list, const PointsPath& path) {
  constexpr float kPointRadius = 0.3f;
  std::vector<Vec2> way;
  for (const Ref<SceneObject>& point : path.Points) {
    way.push_back(point->Position2D());
    DrawCircle(list, way.back(), kPointRadius);
  }
  DrawLine(list, way);
}

void DrawThrow(DrawList& list, const ShotCatcher& catcher) {
  DrawLine(list, {catcher.m_Points.begin(), catcher.m_Points.end()});
  if (catcher.m_Target) DrawCircle(list, catcher.m_Target->Position2D(), ShotCatcher::kMarkerRadius);
}

}  // namespace

DebugSizes::DebugSizes(const Settings& settings) : Renderer(SortingLayers::Effects, 0), m_Settings(settings) {}

void DebugSizes::Render(DrawList& list) {
  const Vec2 centre = Object().Position2D();
  const auto [min, max] = Rect::Around(centre, m_Settings.boxSize);
  // The first corner is repeated to close the outline. A box of no size has equal corners and is
  // skipped.
  if (min != max) DrawLine(list, {min, {min.x, max.y}, max, {max.x, min.y}, min});
  DrawCircle(list, centre, m_Settings.circleSize);
  if (m_Settings.rayScale != 0.f) DrawLine(list, {centre, centre - Vec2(0.f, m_Settings.rayScale)});

  if (const Ref<MU_Raycast> probe = Object().Get<MU_Raycast>()) DrawProbe(list, *probe);
  if (const Ref<PointsPath> path = Object().Get<PointsPath>()) DrawPath(list, *path);
  if (const Ref<ShotCatcher> catcher = Object().Get<ShotCatcher>()) DrawThrow(list, *catcher);
}

}  // namespace driftshot
