#include "battle/Sides.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/setup/RandomNamesAI.hpp"
#include "engine/render/Camera.hpp"
#include "scenes/battle/Arena.hpp"

namespace driftshot {
namespace {

/// Far above whatever a scene holds.
constexpr Vec2 kRightSet{40.f, 300.f};
/// Just holds the largest raft with its crew on top.
constexpr float kViewSize = 2.8f;
constexpr float kViewLift = 1.9f;
constexpr glm::ivec2 kPictureSize{980, 700};

Builder Set(int side, Ref<Camera>& camera, Ref<SceneObject>& pivot) {
  const float outwards = side == kPlayerSide ? -1.f : 1.f;
  return Build(side == kPlayerSide ? "LeftSet" : "RightSet")
      .At(outwards * kRightSet.x, kRightSet.y)
      .Child(Build("Camera")
                 .At(0.f, kViewLift)
                 .Hidden()
                 .With<Camera>({.size = kViewSize, .textureSize = kPictureSize})
                 .Into(camera))
      .Child(Build("Facing").Scale(-outwards, 1.f).Child(Build("RaftPivot").Into(pivot)));
}

}  // namespace

Builder PreviewStage() {
  const Builder stage = Build("TeamBuildManager").With<TeamBuildManager>().With<RandomNamesAI>();
  TeamBuildManager& manager = *stage.Get<TeamBuildManager>();
  return stage.Children({
      Set(kPlayerSide, manager.LeftCameraRenderer, manager.RaftPivots[kPlayerSide]),
      Set(kOpponentSide, manager.RightCameraRenderer, manager.RaftPivots[kOpponentSide]),
  });
}

}  // namespace driftshot
