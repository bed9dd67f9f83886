#pragma once

namespace driftshot {

struct TemplateList;

/// Short ways to what several of a crew member's topics need of the game and of the battle's screen.
namespace CrewLinks {

const TemplateList& Templates();
bool IsBattleScreenShown();

/// Selects the weapon and redraws the action buttons.
void SelectWeapon();
/// Shows the weapon of a crew slot on its button, and selects it unless a booster that can be fired is selected.
void OfferWeapon(int crewId);
void ShowBottomButtons(bool shown);

}  // namespace CrewLinks
}  // namespace driftshot
