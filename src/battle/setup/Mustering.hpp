#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Ref.hpp"

// The steps of putting a team on the water that the battle and the lobby's preview have in common.
namespace driftshot {

class Raft_Save_Load;
class SceneObject;
struct PremadeChoice;
struct UserData;

/// The player's own raft, as it was saved.
Raft_Save_Load& SavedRaft();

// Each of these makes a side's hull under its pivot.

/// Empty, for the player's saved build.
Ref<SceneObject> LaunchPlayerHull(Ref<SceneObject> pivot, int side);
/// Empty, for a premade raft.
Ref<SceneObject> LaunchPremadeHull(const PremadeChoice& choice, Ref<SceneObject> pivot, int side);
/// With its pieces, its stickers and its dressed crew.
Ref<SceneObject> LaunchStoredRaft(const UserData& captain, Ref<SceneObject> pivot, int side);

/// The crew members' objects, in the order of their cells.
std::vector<Ref<SceneObject>> CrewAboard(const SceneObject& raft);

/// Readies a side's crew to fight. `shownWeapons` go into their hands for show, by crew id, and may be none.
void MusterCrew(std::span<const Ref<SceneObject>> crew, int side, std::span<const std::string> shownWeapons);

/// The player's equipped weapons for its side, and the given ones for the other.
std::span<const std::string> WeaponsOf(int side, std::span<const std::string> opponentWeapons);

}  // namespace driftshot
