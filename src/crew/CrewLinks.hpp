#pragma once

namespace driftshot {

struct TemplateList;

/// What a crew member needs to know of the player, and what it asks of the battle's screen.
namespace CrewLinks {

/// The selected action when it is the weapon, and the last one that aims: the boosters lie between.
inline constexpr int kWeaponAction = 0;
inline constexpr int kLastBoosterAction = 3;

const TemplateList& Templates();
bool IsTutorialFinished();
int MatchesPlayed();

bool IsBattleScreenShown();
bool IsPlayersTurn();

int SelectedAction();
/// Selects the weapon and redraws the action buttons.
void SelectWeapon();
/// Shows the weapon of a crew slot on its button, and selects it unless a booster that can be fired is selected.
void OfferWeapon(int crewId);
void RedrawActionButtons();
void ShowBottomButtons(bool shown);
void ShowZoomButton(bool shown);
void ShowAxeButton(bool shown);
void RedrawTeamAttackBar();
void ShowTeamHealth(int team, float memberHealth, float previousTeamHealth);

}  // namespace CrewLinks
}  // namespace driftshot
