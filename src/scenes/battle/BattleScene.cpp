/*
 * Assembles the battle scene and ties its parts together. The camera, menu and teams are built
 * separately, and the links between them are set once both ends exist: the teams get the menu's
 * turn timer, and the battle manager and the camera get the teams.
 */
#include "scenes/battle/BattleScene.hpp"

#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/WindowWatch.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "core/sound/HapticManager.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/battle/Arena.hpp"
#include "scenes/battle/FirstBattle.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"
#include "scenes/templates/weapons/WeaponTemplates.hpp"
#include "scenes/templates/worlds/SeaAndSky.hpp"

namespace driftshot {

void BuildBattleScene(Scene& scene) {
  // The controller is kept because the overlay fills in its fields right away, while its teams can
  // only be given near the end.
  MainCameraController& camera = *scene.Add(CameraRig()).Get<MainCameraController>();
  scene.Add(CameraOverlay(camera));
  scene.Add(BattleBackdrop());
  scene.Add(Boundaries());

  scene.Add(CueSounds());
  scene.Add(PopUpCanvas());
  scene.Add(Build("HapticManager").With<HapticManager>());
  scene.Add(WeaponAbilities());
  BattleManager& battle =
      *scene.Add(Build("BattleManager").With<BattleManager>().With<WindowWatch>()).Get<BattleManager>();

  // The menu comes before the team builder, whose set-up needs the menu's top bar.
  const Builder menu = scene.Add(BattleScreen());
  const Ref<TeamBuild> teams = scene.Add(Moorings()).Get<TeamBuild>();
  // The search includes inactive objects, so the timer is found even while it is hidden.
  teams->_turnTimer = menu.Object()->GetInChildren<TurnTimerUI>(Inactive::Include);
  battle.SetTeamBuild(teams);
  camera._CameraSettings._TeamBuild = teams;

  scene.Add(Tutor());
  scene.Add(FlyingCurrencyLayer());
  scene.Add(SceneFader());
}

}  // namespace driftshot
