#pragma once

#include "data/player/RaftBuild.hpp"
#include "engine/base/Ref.hpp"

// From a build to a raft in the scene, and back.
namespace driftshot {

class BoatSlot;
class Raft;
class SceneObject;
struct UserData;

/// An empty hull of the build's material and size, at the origin of `parent`.
Ref<Raft> SpawnHull(const RaftBuild& build, Ref<SceneObject> parent);

/// Puts the build's pieces, in its material and with their stickers, on a hull of its size.
void PlacePieces(Raft& hull, const RaftBuild& build, int teamIndex);
void PlaceStickers(Raft& hull, Ref<BoatSlot> slot, const RaftBuild::Cell& cell);
void PlaceCrew(Raft& hull, const RaftBuild& build);

/// What stands on a hull now.
RaftBuild BuildStandingOn(const Raft& hull, int material, int size);

/// A captain's raft and dressed crew as a picture for a window: drawn with the interface, and out of physics' reach.
Ref<Raft> SpawnRaftPicture(const UserData& captain, Ref<SceneObject> pivot, float scale);

}  // namespace driftshot
