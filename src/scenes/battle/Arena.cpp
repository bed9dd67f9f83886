#include "scenes/battle/Arena.hpp"

#include "battle/Sides.hpp"
#include "battle/TeamBuild.hpp"
#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "effects/animators/Curve_Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "raft/floating/WaterFloat.hpp"

namespace driftshot {
namespace {

constexpr float kEdgeThickness = 2.f;
constexpr float kSeaDepth = 5.f;
/// Well above the highest shot.
constexpr float kSkyHeight = 60.f;

/// Just past the right raft, so that no seagull takes a shot that would have hit.
constexpr Rect kSeagullStrip{{17.5f, 0.f}, {18.f, 30.f}};
/// Between the rafts only, because the shark always throws forward.
constexpr Rect kSharkStrip{{-7.5f, -0.8f}, {8.f, -0.6f}};

/// A hit pushes the raft down, most at the end where it struck, and it bobs back.
Curve_Transform::Settings Rocking(Ref<SceneObject> pivot) {
  return {.Target = pivot,
          .Duration = 0.9f,
          .isAdditive = true,
          .Position = true,
          .Rotation = true,
          .posY = Curve::Smooth({{0.f, 0.f}, {0.16f, -0.09f}, {0.46f, 0.04f}, {0.74f, -0.015f}, {1.f, 0.f}}),
          .rotZ = Curve::Smooth({{0.f, 0.f}, {0.2f, 0.8f}, {0.52f, -0.4f}, {0.8f, 0.15f}, {1.f, 0.f}})};
}

Builder RaftPivot(TeamBuild& teams, int side) {
  const float outwards = side == kPlayerSide ? -1.f : 1.f;
  TeamBuild::Team& team = teams._teams[side];
  const Builder pivot = Build(side == kPlayerSide ? "LeftRaft" : "RightRaft").Into(team.RaftPivot);
  return pivot.At(outwards * kRightDeck.x, kRightDeck.y)
      .Scale(-outwards, 1.f)
      .With<Curve_Transform>(Rocking(team.RaftPivot))
      .Into(team.CurveShakeTransforms);
}

/// Lifts and lowers a raft, out of step with the other. A walker heads for a fixed point in the world, so the whole
/// stroke must stay below the distance at which a member counts as out of position.
Builder Swell(int side) {
  return Build("Swell").With<WaterFloat>({.maxDistance = 0.035f, .speed = side == kPlayerSide ? 0.75f : 0.85f});
}

Builder Zone(std::string name, const Rect& area) {
  return Build(std::move(name)).At(area.Centre()).With<BoxCollider>({.size = area.Size(), .isTrigger = true});
}

}  // namespace

Builder Moorings() {
  const Builder root = Build("TeamBuild").With<TeamBuild>();
  for (const int side : kBothSides) root.Child(Swell(side).Child(RaftPivot(*root.Get<TeamBuild>(), side)));
  return root;
}

Builder Boundaries() {
  constexpr float kInner = kWorldHalfWidth;
  constexpr float kOuter = kWorldHalfWidth + kEdgeThickness;
  return Build("Boundaries")
      .Children({
          Zone("Sea", {{-kOuter, kSeaLevel - kSeaDepth}, {kOuter, kSeaLevel}}).Tag(Tags::Water),
          Zone("LeftEdge", {{-kOuter, kWorldFloor}, {-kInner, kSkyHeight}}).Tag(Tags::Boundary),
          Zone("RightEdge", {{kInner, kWorldFloor}, {kOuter, kSkyHeight}}).Tag(Tags::Boundary),
          Zone("Floor", {{-kOuter, kWorldFloor - kEdgeThickness}, {kOuter, kWorldFloor}}).Tag(Tags::Boundary),
          Zone("SeagullMissBoundary", kSeagullStrip).Layer(Layers::SeagullMissBoundary),
          Zone("SharkMissBoundary", kSharkStrip).Layer(Layers::SharkMissBoundary),
      });
}

}  // namespace driftshot
