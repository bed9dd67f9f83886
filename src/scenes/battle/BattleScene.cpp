#include "scenes/battle/BattleScene.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/menus/BackButton.hpp"
#include "core/menus/TimeOutCheck.hpp"
#include "core/sound/HapticManager.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "scenes/common/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {

namespace {

constexpr float kCameraSize = 6.f;

Builder BattleMenu() {
  return Kit::ScreenCanvas("InGameMenu", CanvasOrders::Menu)
      .With<InGameMenu>()
      .Child(Build("BackButton").With<BackButton>())
      .Child(Build("TimeOut").With<TimeOutCheck>());
}

}  // namespace

void BuildBattleScene(Scene& scene) {
  scene.Add(MainCamera(kCameraSize));
  scene.Add(CueSounds());
  scene.Add(PopUpCanvas());
  scene.Add(Build("HapticManager").With<HapticManager>());
  scene.Add(Build("BattleManager").With<BattleManager>());
  // The menu comes before the team builder, whose set-up needs the menu's top bar.
  scene.Add(BattleMenu());
  scene.Add(SceneFader());
}

}  // namespace driftshot
