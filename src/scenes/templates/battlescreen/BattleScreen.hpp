#pragma once

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"

namespace driftshot {

/// The battle's whole screen, as a root. It must come before the team builder, whose set-up fills it in.
Builder BattleScreen();

// Its panels
Builder BattleTopBarPanel();
Builder BattleControlsPanel();
/// The hidden settings, with the question before giving up.
Builder BattleSettingsPanel();
/// The hidden notice for a player who was away too long.
Builder BattleTimeOutPanel();

/// The `TeamAttackAbility`, best 420 x 100. Its button comes up above that rectangle.
Builder TeamAttackBar(const Place& place);

// What comes and goes
Builder SpecialShotLine();
Builder TrashTalkBubble();

}  // namespace driftshot
