#include "scenes/battle/BattleScene.hpp"

#include "battle/BattleManager.hpp"
#include "core/sound/HapticManager.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "scenes/common/SceneParts.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"

namespace driftshot {

namespace {

constexpr float kCameraSize = 6.f;

}  // namespace

void BuildBattleScene(Scene& scene) {
  scene.Add(MainCamera(kCameraSize));
  scene.Add(CueSounds());
  scene.Add(PopUpCanvas());
  scene.Add(Build("HapticManager").With<HapticManager>());
  scene.Add(Build("BattleManager").With<BattleManager>());
  // The menu comes before the team builder, whose set-up needs the menu's top bar.
  scene.Add(BattleScreen());
  scene.Add(SceneFader());
}

}  // namespace driftshot
