/*
 * Adds script commands in two tables: the first prepares the save, the second starts, steers and
 * checks a match. The handlers mostly turn a script's words into numbers, sides and rafts and pass
 * them on to the helpers for preparation, gunnery and sparring. Aiming and firing share AimAsTold,
 * which waits for the turn itself, so a script needs no wait-turn before them.
 */
#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/render/Camera.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "playtest/battle/Preparation.hpp"
#include "playtest/battle/Sparring.hpp"

namespace driftshot {
namespace {

// Any other word fails here, so a misspelt side is not quietly taken for the opponent.
int SideNamed(const std::string& name) {
  if (name != "player" && name != "opponent") throw PlaytestFailure("a side is player or opponent");
  return name == "player" ? kPlayerSide : kOpponentSide;
}

// Reads three numbers in a row from `first` on: raft has them at 0, battle at 1, after the side.
PremadeChoice RaftFrom(const Arguments& arguments, std::size_t first) {
  return {arguments.Integer(first), arguments.Integer(first + 1), arguments.Integer(first + 2)};
}

// Turns the end of the match, which WaitForTurn reports as false, into a failure, as no further
// aim would be possible.
void TakeTurn(Playtester& tester) {
  if (!WaitForTurn(tester)) throw PlaytestFailure("the match is over");
}

void AimAsTold(Playtester& tester, const Arguments& arguments) {
  TakeTurn(tester);
  // The percentage becomes a fraction: 45 80 aims at an angle of 45 with a power of 0.8. A single
  // argument is a place on the screen, which is turned into a point of the world. In every case
  // the aim stays held until something releases it.
  if (arguments.Count() >= 2) return HoldAim(tester, {arguments.Number(0), arguments.Number(1) / 100.f});
  HoldAimAt(tester,
            arguments.Count() == 0 ? BestTarget() : Camera::Main()->ScreenToWorld(tester.Locate(arguments.Text(0))));
}

float HealthOf(int side) {
  float health = 0.f;
  for (const Ref<CrewMember>& member : BattleManager::Instance().GetCrewMembers(side)) health += member->health;
  return health;
}

const ScriptCommand kSaveCommands[] = {
    {"career MATCHES [LEVEL]", "has the tutorial done and that many matches finished",
     [](Playtester& tester, const Arguments& arguments) {
       // Optional numbers are read as floats and then rounded; a level left out becomes 1.
       SetCareer(tester, arguments.Integer(0), RoundToInt(arguments.NumberOr(1, 1.f)));
     }},
    {"no-guidance", "counts the home screen's guided steps as shown; after career",
     [](Playtester&, const Arguments&) { Locate::Player().UserVars.AfterTutorialHandsFinished = true; }},
    {"money COINS [DIAMONDS]", "sets the player's purse",
     [](Playtester& tester, const Arguments& arguments) {
       // Leaving out DIAMONDS passes 0, not the amount the player has.
       SetMoney(tester, arguments.Integer(0), RoundToInt(arguments.NumberOr(1, 0.f)));
     }},
    {"weapon SKIN [CREW]", "equips a weapon such as ACID_2, for all three unless one is named",
     [](Playtester& tester, const Arguments& arguments) {
       // The prefix is added here: ACID_2 becomes WEAPON_SKIN_ACID_2. With a CREW of 1, the loop
       // passes over members 0 and 2.
       for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
         if (arguments.Count() < 2 || arguments.Integer(1) == crewId)
           EquipWeapon(tester, "WEAPON_SKIN_" + arguments.Text(0), crewId);
       }
     }},
    {"booster ID [SLOT] [USES]", "equips a booster such as ROCKET; slot 0 is the button _Booster_2",
     [](Playtester& tester, const Arguments& arguments) {
       // Left out, the slot is 0 and the uses are 3.
       EquipBooster(tester, arguments.Text(0), RoundToInt(arguments.NumberOr(1, 0.f)),
                    RoundToInt(arguments.NumberOr(2, 3.f)));
     }},
    {"raft MATERIAL SIZE INDEX", "gives the player a premade raft; all three count from 0",
     [](Playtester& tester, const Arguments& arguments) { SailRaft(tester, RaftFrom(arguments, 0)); }},
    {"charge-team-attack", "fills the player's bar; after career",
     [](Playtester&, const Arguments&) { Locate::Player().UserVars.SpecialShotScore = kFullTeamAttack; }},
};

const ScriptCommand kBattleCommands[] = {
    {"battle [SIDE [MATERIAL SIZE INDEX]]", "starts a match that player or opponent begins, against that premade raft",
     [](Playtester& tester, const Arguments& arguments) {
       // What the script leaves out keeps the plan's own defaults. Once a MATERIAL is given, SIZE
       // and INDEX are read as well.
       BattlePlan plan;
       if (arguments.Count() > 0) plan.startingSide = SideNamed(arguments.Text(0));
       if (arguments.Count() > 1) plan.opponentRaft = RaftFrom(arguments, 1);
       StartBattle(tester, plan);
     }},
    {"wait-turn", "waits until the player can aim", [](Playtester& tester, const Arguments&) { TakeTurn(tester); }},
    {"wait-round N", "waits until that many turns are finished",
     [](Playtester& tester, const Arguments& arguments) {
       // A round already passed counts too, so the wait ends at once if the match is further on.
       tester.WaitUntil(
           "the round", [&] { return BattleManager::Instance().State().GameRound >= arguments.Integer(0); }, 60.f);
     }},
    {"aim [ANGLE PERCENT | PLACE]", "waits for the turn, drags and holds; alone, it aims well at the other crew",
     AimAsTold},
    {"fire [ANGLE PERCENT | PLACE]", "the same, and lets go",
     [](Playtester& tester, const Arguments& arguments) {
       AimAsTold(tester, arguments);
       tester.Release();
     }},
    {"play-match", "plays on, well aimed, until the result is in",
     [](Playtester& tester, const Arguments&) {
       // Seeded from the options, so that the same seed gives the sparring the same start.
       Sparring(tester, Sparring::Style::Sharp, tester.Options().seed).PlayMatch();
     }},
    {"drown SIDE [MEMBER]", "kills that side's crew, so that the match ends after this turn, or one of its three",
     [](Playtester&, const Arguments& arguments) {
       const int side = SideNamed(arguments.Text(0));
       // Without a MEMBER the whole crew is hit and the handler returns, before it would read the
       // argument that is not there.
       if (arguments.Count() < 2) {
         for (const Ref<CrewMember>& member : BattleManager::Instance().GetCrewMembers(side)) {
           // Damage equal to the full health is enough whatever the member has left.
           member->SetUnavoidableDamage(member->maxHealth);
         }
         return;
       }
       // The pointer is tested before use, so that a member who is not found fails with a message.
       const Ref<CrewMember> member = BattleManager::Instance().TeamOf(side).Member(arguments.Integer(1));
       if (!member) throw PlaytestFailure("no such member of the crew");
       member->SetUnavoidableDamage(member->maxHealth);
     }},
    {"expect-hurt SIDE", "checks that a side's crew has lost health",
     [](Playtester&, const Arguments& arguments) {
       // Compares sums, so it does not matter who was hit: if full health were 100, three members
       // would make 300, and 299 would pass as hurt.
       const float whole = kRaftCrewSize * CrewMember::kFullHealth;
       if (HealthOf(SideNamed(arguments.Text(0))) >= whole)
         throw PlaytestFailure("nobody is hurt: " + DescribeBattle());
     }},
    {"battle-state", "prints where the match stands",
     [](Playtester&, const Arguments&) { fmt::print("{}\n", DescribeBattle()); }},
};

}  // namespace
}  // namespace driftshot
