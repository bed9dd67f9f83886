#include "scenes/home/HomeScene.hpp"

#include "core/menus/BackButton.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "home/HomeScreenMenu.hpp"
#include "scenes/common/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {

namespace {

constexpr float kCameraSize = 6.f;

Builder HomeMenu() {
  return Kit::ScreenCanvas("HomeScreenMenu", CanvasOrders::Menu)
      .With<HomeScreenMenu>()
      .With<BackButton>()
      .Child(Kit::SafeBox("HomeScreenMainMenuPanelComponent"));
}

}  // namespace

void BuildHomeScene(Scene& scene) {
  scene.Add(MainCamera(kCameraSize));
  scene.Add(CueSounds());
  scene.Add(PopUpCanvas());
  scene.Add(HomeMenu());
  scene.Add(SceneFader());
}

}  // namespace driftshot
