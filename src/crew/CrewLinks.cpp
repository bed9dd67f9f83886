#include "crew/CrewLinks.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayStatistics.hpp"
#include "data/player/PlayerDataSO.hpp"

namespace driftshot::CrewLinks {
namespace {

InGameMenu& BattleScreen() { return *UiManager::Instance().InGameMenu; }
InGameControlsComponent& Controls() { return *BattleScreen().m_InGameControlsComponent; }

}  // namespace

const TemplateList& Templates() { return *GameManager::Instance().Templates; }
bool IsTutorialFinished() { return Locate::Player().UserVars.TutorialFinished; }
int MatchesPlayed() { return Locate::Services().GetPlayStatistics()->TotalMatch; }

bool IsBattleScreenShown() {
  return Menu::CurrentMenu() && Menu::CurrentMenu().Get() == UiManager::Instance().InGameMenu.Get();
}

bool IsPlayersTurn() { return BattleManager::Instance().TeamRound == BattleManager::Instance().PlayerTeamIndex; }

int SelectedAction() { return Controls().m_ActionButtonSelected; }

void SelectWeapon() {
  Controls().m_ActionButtonSelected = kWeaponAction;
  RedrawActionButtons();
}

void OfferWeapon(int crewId) {
  Controls().UpdateWeaponIcon(Locate::Player().UserVars.EquipedWeapons.at(crewId));
  const int action = SelectedAction();
  const bool isBooster = action > kWeaponAction && action <= kLastBoosterAction;
  if (isBooster && Controls().ActionButtonObject(action)->ActiveSelf()) return;

  BattleManager::Instance().m_CurrentProjectileType = ItemType::Weapon;
  Controls().m_ActionButtonSelected = kWeaponAction;
}

void RedrawActionButtons() { Controls().UpdateActionButtonBackground(); }
void ShowBottomButtons(bool shown) { Controls().UpdateBottomButtonsCanvasGroups(shown ? 1.f : 0.f, shown, shown); }
void ShowZoomButton(bool shown) { BattleScreen().ShowZoomButton(shown); }
void ShowAxeButton(bool shown) { Controls().ShowAxeButton(shown); }
void RedrawTeamAttackBar() { Controls().UpdateSpecialAttackBar(false, true); }

void ShowTeamHealth(int team, float memberHealth, float previousTeamHealth) {
  BattleScreen().m_InGameTopBarComponent->SetDamage(team, memberHealth, previousTeamHealth);
}

}  // namespace driftshot::CrewLinks
