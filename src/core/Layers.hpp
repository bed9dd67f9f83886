#pragma once

#include <array>
#include <string_view>

#include "engine/scene/LayerMask.hpp"

namespace driftshot {

/// What an object is to physics: whom it meets, and which queries find it.
namespace Layers {
inline constexpr int Default = 0;
/// A shot just out of the muzzle: it passes through crew, and queries pass over it.
inline constexpr int IgnoreRaycast = kUnqueriedLayer;
/// Corpses, which meet nothing but the sea.
inline constexpr int Water = 4;
inline constexpr int UI = 5;
/// Hulls and pieces.
inline constexpr int Raft = 8;
inline constexpr int Character = 9;
/// The marker on the cell where a crew member belongs.
inline constexpr int CharacterTarget = 10;
/// The cells of a hull's grid.
inline constexpr int RaftSlot = 11;
inline constexpr int RaftSticker = 12;
inline constexpr int SwapPosition = 13;
inline constexpr int ExplosiveBarrel = 14;
/// Shots in flight, which never hit each other.
inline constexpr int Projectile = 15;
inline constexpr int SeagullMissBoundary = 16;
inline constexpr int SharkMissBoundary = 17;
/// Wreckage, which falls through rafts and crew.
inline constexpr int Debris = 18;
/// The spot that the opponent is trying to hit.
inline constexpr int TargetAI = 19;
}  // namespace Layers

/// Tells physics which layers meet. The sea itself, like the boundaries and the sharks, is on the default layer.
void DefineLayerContacts();

/// What an object is to whatever hits it.
namespace Tags {
inline constexpr std::string_view Player = "Player";
/// Hulls and pieces.
inline constexpr std::string_view Boat = "Boat";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Boundary = "Boundary";
inline constexpr std::string_view Balloons = "Balloons";
inline constexpr std::string_view Barrel = "Barrel";
inline constexpr std::string_view Shield = "Shield";
inline constexpr std::string_view FloatRaftPieces = "FloatRaftPieces";
inline constexpr std::string_view RaftSticker = "RaftSticker";
inline constexpr std::string_view WorldMapIconJump = "WorldMapIconJump";
}  // namespace Tags

/// The order of drawing, from the back to the front.
namespace SortingLayers {
inline constexpr std::string_view Sky = "Sky";
inline constexpr std::string_view Scenery = "Scenery";
inline constexpr std::string_view WaterBack = "WaterBack";
inline constexpr std::string_view Default = "Default";
/// Hulls, and pieces at rest.
inline constexpr std::string_view Boat = "Boat";
/// Crew at rest.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Projectile = "Projectile";
/// What has left the raft and is going under.
inline constexpr std::string_view FallingInWater = "FallingInWater";
inline constexpr std::string_view WaterFront = "WaterFront";
inline constexpr std::string_view Effects = "Effects";
/// The canvases, and whatever is dragged over them or shown inside a window.
inline constexpr std::string_view Ui = "Ui";

inline constexpr std::array kBackToFront = {Sky,        Scenery,        WaterBack,  Default, Boat, Player,
                                            Projectile, FallingInWater, WaterFront, Effects, Ui};
}  // namespace SortingLayers

}  // namespace driftshot
