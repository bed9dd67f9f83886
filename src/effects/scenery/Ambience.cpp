/*
 * Moves scenery a little each frame: clouds run at a steady speed and wrap round, and parallax
 * layers ease towards a goal set by the camera's offset. Snow is just switched on or off.
 */
#include "effects/scenery/Ambience.hpp"

#include "engine/render/Camera.hpp"

namespace driftshot {
namespace {

/// How far the camera goes to either side before the layers reach the ends of their ranges.
constexpr float kParallaxReach = 10.f;

}  // namespace

void SeasonEffects::Setup_Snow() {
  for (const Ref<SceneObject>& snow : SnowObjects) snow->SetActive(ShowSnow);
}

void CloudsEffect::Update() {
  Object().Translate(Object().Right() * (MoveRight ? CloudSpeed : -CloudSpeed) * Time::Delta());
  const float x = Object().LocalPosition().x;
  if (MoveRight ? x > EndPositionX : x < EndPositionX) {
    Object().SetLocalPosition(Vec3(StartPositionX, m_StartPosition.y, 0.f));
  }
}

void ParallaxTarget::OnStart() {
  if (const Ref<Camera> camera = Camera::Main()) Target = camera->Object();
}

void ParallaxTarget::Update() {
  if (!Target) return;
  const float rightward =
      InverseLerp(-kParallaxReach, kParallaxReach, Target->Position2D().x - Object().Position2D().x);
  // With the camera 5 to the right, rightward is 0.75 and this is -0.5; each goal then lies three
  // quarters of the way from the range's y to its x.
  ParralaxController = 1.f - 2.f * rightward;
  for (const ParalaxLayers& layer : _Layers) {
    Vec3 position = layer.Pivot->LocalPosition();
    const float goal = Lerp(layer.HorizontalRanges.y, layer.HorizontalRanges.x, rightward);
    // Covers a share of what is left each frame, so the layer slows as it nears its goal.
    position.x = Lerp(position.x, goal, Time::Delta() * layer.HorizontalSpeed);
    layer.Pivot->SetLocalPosition(position);
  }
}

}  // namespace driftshot
