#pragma once

#include <optional>
#include <string>

#include "battle/setup/MatchSetUp.hpp"
#include "playtest/Playtester.hpp"

// Short cuts to a save and a match that would take hours to reach by playing. Each waits for the game to start.
namespace driftshot {

/// A player who is through the tutorial and has finished that many matches, the tutorial's included.
void SetCareer(Playtester& tester, int matches, int level);
void SetMoney(Playtester& tester, int coins, int diamonds);
/// These also make the player the item's owner.
void EquipWeapon(Playtester& tester, const std::string& id, int crewId);
void EquipBooster(Playtester& tester, const std::string& id, int slot, int uses);
/// Saves a premade raft as the player's own.
void SailRaft(Playtester& tester, const PremadeChoice& raft);

struct BattlePlan {
  /// Otherwise the fly-over decides.
  std::optional<int> startingSide;
  /// Otherwise the opponent is chosen as the lobby would.
  std::optional<PremadeChoice> opponentRaft;
};

/// Goes straight into an ordinary match, and returns as the fly-over begins.
void StartBattle(Playtester& tester, const BattlePlan& plan = {});

}  // namespace driftshot
