/*
 * Builds the battle camera and its overlay. The controller sits on the outer rig and the camera is
 * its child, so a shake animates the camera within the rig and leaves the rig's own position
 * alone. The builders write the parts they create straight into the controller's fields, so the
 * controller must exist before its children do.
 */
#include "battle/MainCameraController.hpp"
#include "core/Layers.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/battle/Arena.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"

namespace driftshot {
namespace {

constexpr float kOpeningSize = 9.f;

/// Swings to and fro that many times, ever less.
Curve DyingSwing(float reach, float seconds, int swings) {
  // The curve starts and ends at zero, so the camera returns to rest. With a reach of 0.24, 0.42
  // seconds and 7 swings, the peaks are 0.24 at 0.03 seconds, about -0.18 at 0.09, and so on down
  // to 0.005 at 0.39.
  std::vector<Curve::Key> keys{{0.f, 0.f}};
  for (int i = 0; i < swings; ++i) {
    const float left = 1.f - static_cast<float>(i) / swings;
    keys.push_back({seconds * (i + 0.5f) / swings, (i % 2 == 0 ? reach : -reach) * left * left});
  }
  keys.push_back({seconds, 0.f});
  return Curve(std::move(keys));
}

/// The two axes swing at different rates, which keeps it from being a mere slide.
AnimationState Jolt(std::string name, float reach, float seconds) {
  AnimationClip clip{.length = seconds};
  clip.tracks.push_back({"", Channel::X, DyingSwing(reach, seconds, 7)});
  // In the big shake the first peak comes at 0.042 seconds here and at 0.03 on the other axis, in
  // the opposite direction.
  clip.tracks.push_back({"", Channel::Y, DyingSwing(-0.8f * reach, seconds, 5)});
  return {std::move(name), std::move(clip)};
}

std::shared_ptr<const StateMachine> Shakes() {
  AnimationLayer layer;
  layer.states = {{"Still"}, Jolt("BigShake", 0.24f, 0.42f), Jolt("SmallShake", 0.07f, 0.24f)};
  return std::make_shared<StateMachine>(StateMachine{layer});
}

/// Streaks that stand still in the air, so that they rush past exactly as fast as the camera flies.
Builder SpeedLines() {
  return Build("SpeedLines")
      .Hidden()
      .With<ParticleSystem>({
          .sprites = {"SpriteBase/Particles/Streak"},
          .sortingLayer = SortingLayers::WaterBack,
          .rate = 55.f,
          .loop = true,
          .shape = EmitterShape::Box(28.f, 13.f),
          .lifetime = {0.25f, 0.45f},
          .size = {1.2f, 2.6f},
          .color = kWhite.WithAlpha(0.4f),
          .colorOverLife = {kWhite.WithAlpha(0.f), kWhite, kWhite.WithAlpha(0.f)},
      });
}

}  // namespace

Builder CameraRig() {
  const Builder rig = Build("CameraRig").With<MainCameraController>();
  MainCameraController& controller = *rig.Get<MainCameraController>();
  rig.Object()->SetInterpolated(true);
  return rig.Children({
      MainCamera(kOpeningSize)
          .Into(controller._CameraSettings.MainCamera)
          .With<Animator>({.machine = Shakes()})
          .Into(controller._CameraSettings._Animation),
      SpeedLines().Into(controller.SpeedLineEffect),
  });
}

// One below the menu's order, so the flash and the words appear behind the battle's controls.
Builder CameraOverlay(MainCameraController& controller) {
  return Kit::ScreenCanvas("CameraOverlay", CanvasOrders::Menu - 1)
      .Children({
          ScreenFlash().Into(controller.ScreenFlash),
          Kit::Box("RewardingWordsPivot", Top(0, -190).Size(0.f)).Into(controller.RewardingWordsPivot),
      });
}

}  // namespace driftshot
