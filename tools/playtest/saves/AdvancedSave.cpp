/*
 * Drives a new player through a fixed series of steps: career, money, equipment, rafts, rewards
 * and settings, and last a battle. The amounts are constants, so these choices do not vary with
 * the seed.
 */
#include "playtest/saves/AdvancedSave.hpp"

#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "playtest/battle/Preparation.hpp"

namespace driftshot {

void MakeAdvancedSave(Playtester& tester) {
  SetCareer(tester, 40, 7);
  SetMoney(tester, 4321, 87);
  EquipWeapon(tester, "WEAPON_SKIN_ACID_2", 1);
  EquipBooster(tester, "GRENADE", 0, 5);
  EquipBooster(tester, "LURE", 2, 1);
  for (const PremadeChoice& raft : {PremadeChoice{0, 1, 2}, {2, 0, 4}, {1, 2, 3}}) SailRaft(tester, raft);

  Locate::Services().MatchFinished({.Won = true, .DamageDealt = 480.f, .Headshots = 2});
  LeaderboardManager::OnScoreAdded().Invoke(150);
  Locate::Services().OpenLootBox();
  Locate::Services().UnlockDailyReward(false);
  Locate::Player().TutorialStageSetComplete("MainMenu_", "RaftEdit");
  HighlighterManager::Instance().AddNotification("GRENADE", "Booster");

  // One command a line, run in this order; the battle has to come last because the player is to be
  // left in it.
  tester.Run("set-world 5 1\nlanguage de\ncome-home");
  StartBattle(tester);
}

}  // namespace driftshot
