/*
 * Picks the victory title from how many of the player's crew survived; a count outside 1 to 3
 * leaves the title as it is.
 */
#include "battle/screen/widgets/EpicWin.hpp"

#include "battle/BattleManager.hpp"
#include "battle/Sides.hpp"
#include "battle/TeamBuild.hpp"
#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"

namespace driftshot {

void EpicWin::OnStart() { SetWin(BattleManager::Instance().TeamOf(kPlayerSide).TeamHealth); }

void EpicWin::SetWin(int count) {
  GameManager::Log("Team Survival Amount is : {}", count);
  if (count == 1) LocaleManager::SetLocaText(TextTitle, "INGAME_ WELL_PLAYED", "WELL PLAYED");
  if (count == 2) LocaleManager::SetLocaText(TextTitle, "INGAME_EPIC_WIN", "EPIC WIN");
  if (count == 3) LocaleManager::SetLocaText(TextTitle, "INGAME_PERFECT_GAME", "PERFECT GAME");
}

// Turns health into a count: exactly 100 gives 3, 70 or more gives 2, the rest 1. The argument's
// type picks the overload, so SetWin(3) means three survivors and SetWin(3.f) means 3 health.
void EpicWin::SetWin(float hp) {
  constexpr float kUnhurt = 100.f;
  constexpr float kEpic = 70.f;
  SetWin(hp == kUnhurt ? 3 : hp >= kEpic ? 2 : 1);
}

}  // namespace driftshot
