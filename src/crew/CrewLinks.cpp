/*
 * Passes a crew member's requests on to the battle screen's controls, the battle manager and the
 * shared templates, and keeps no state of its own.
 */
#include "crew/CrewLinks.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/player/PlayerDataSO.hpp"

namespace driftshot::CrewLinks {

using Controls = InGameControlsComponent;

const TemplateList& Templates() { return *GameManager::Instance().Templates; }

bool IsBattleScreenShown() {
  // With no menu open the first test fails, so the answer is false before the menus are compared.
  return Menu::CurrentMenu() && Menu::CurrentMenu().Get() == UiManager::Instance().InGameMenu.Get();
}

void SelectWeapon() {
  BattleControls().SetActionButtonIndex(Controls::kWeaponAction);
  BattleControls().UpdateActionButtonBackground();
}

void OfferWeapon(int crewId) {
  Controls& controls = BattleControls();
  controls.UpdateWeaponIcon(Locate::Player().UserVars.EquipedWeapons.at(crewId));
  const int action = controls.ActionButtonIndex();
  // The range is half open: a chosen swap is not a booster, so it gives way to the weapon below.
  const bool isBooster = action >= Controls::kFirstBoosterAction && action < Controls::kSwapAction;
  if (isBooster && controls.ActionButtonObject()->ActiveSelf()) return;

  // Choosing the swap took aiming away, and this drops that choice.
  if (action == Controls::kSwapAction) BattleManager::Instance().SetAttackState(true);
  // Projectile type and button index change together, so that the shot matches the selected
  // button. The caller redraws the backgrounds.
  BattleManager::Instance().SetCurrentProjectileType(ItemType::Weapon);
  controls.SetActionButtonIndex(Controls::kWeaponAction);
}

void ShowBottomButtons(bool shown) {
  BattleControls().UpdateBottomButtonsCanvasGroups(shown ? 1.f : 0.f, shown, shown);
}

}  // namespace driftshot::CrewLinks
