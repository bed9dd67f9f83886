#pragma once

#include <string>
#include <vector>

#include "playtest/Playtester.hpp"

// Works the raft builder by pointer, and reads what has been built.
namespace driftshot {

class BoatSlot;
class Raft;

/// From anywhere, and without the hints for new players.
void OpenBuilder(Playtester& tester);

/// The home raft, or the one in the builder. Empty for a frame after a change of material.
Ref<Raft> StagedRaft();
Ref<BoatSlot> StagedCell(int column, int row);

/// Where to press for an item of the list whose id ends like that. The list is scrolled to it by dragging.
Vec2 ReachListItem(Playtester& tester, std::string_view idEnding);
/// The ids of the open tab's items.
std::vector<std::string> ListedItems();
/// Presses on an item of the list and pulls it out sideways.
void LiftListItem(Playtester& tester, std::string_view idEnding);

/// Where to press for whatever covers a cell. A slope is only solid near its foot.
Vec2 GripOn(const BoatSlot& cell);
/// Where the pointer must be for what it carries to be over a point of the world.
Vec2 PixelToCarryTo(Vec2 point);

/// A raft as the design tables draw it, top row first.
std::vector<std::string> DrawingOf(const Raft& hull);
/// What is wrong with a hull's grid; empty if nothing is.
std::string FlawIn(const Raft& hull);

}  // namespace driftshot
