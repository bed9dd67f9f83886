/*
 * Adds script commands that stock the player's inventory and check what is equipped. A give-item
 * changes the save directly, without the pointer, while the two checks read only: one looks at the
 * saved slots, the other at the crew in the running match. A failed check throws a PlaytestFailure
 * that says what was found instead.
 */
#include <fmt/ranges.h>

#include "battle/BattleManager.hpp"
#include "battle/Sides.hpp"
#include "battle/TeamBuild.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

void GiveItem(Playtester&, const Arguments& arguments) {
  Locate::Data().UpdateInventory(arguments.Text(0), arguments.Integer(1), true);
  HighlighterManager::Instance().AddNotification(arguments.Text(0), arguments.TextOr(2, ""));
}

// The span looks into the player's own data and copies nothing, so it is meant to be used at once
// and not kept.
std::span<const std::string> SlotsOf(const std::string& kind) {
  const UserData& player = Locate::Player().UserVars;
  if (kind == "booster") return player.EquipedBoosters;
  if (kind == "weapon") return player.EquipedWeapons;
  if (kind == "skin") return player.EquipedCharSkins;
  if (kind == "emoji") return player.EquipedCharEmojies;
  throw PlaytestFailure("there are no slots for " + kind);
}

void ExpectEquipped(Playtester&, const Arguments& arguments) {
  const std::span<const std::string> slots = SlotsOf(arguments.Text(0));
  const int slot = arguments.Integer(1);
  // The range is tested first, so that a bad slot number fails with the same message and is not
  // used as an index. With three slots, 0 to 2 are valid.
  if (slot < 0 || slot >= std::ssize(slots) || slots[slot] != arguments.TextOr(2, ""))
    throw PlaytestFailure(fmt::format("the slots hold {}", slots));
}

void ExpectArmed(Playtester&, const Arguments& arguments) {
  // Asks the member who fights, not the saved slot, so it shows whether the equipment has reached
  // the match.
  const std::string& held = BattleManager::Instance().TeamOf(kPlayerSide).Member(arguments.Integer(0))->GetWeaponID();
  if (held != arguments.Text(1)) throw PlaytestFailure("that member fights with " + held);
}

const ScriptCommand kCommands[] = {
    {"give-item ID COUNT [KIND]",
     "adds to the inventory, with a badge if a kind such as Booster is named; after career", GiveItem},
    {"expect-equipped KIND SLOT [ID]", "checks a booster, weapon, skin or emoji slot; without an id, that it is empty",
     ExpectEquipped},
    {"expect-armed CREW ID", "checks what one of the player's crew fights with; in a match", ExpectArmed},
};

}  // namespace
}  // namespace driftshot
