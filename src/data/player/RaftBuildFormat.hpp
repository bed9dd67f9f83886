#pragma once

#include <optional>
#include <string>

#include "data/player/RaftBuild.hpp"
#include "data/player/UserData.hpp"

// The stored form of raft builds: numbers under text keys, in the raft data of the player or of an opponent.
namespace driftshot {

/// The keys of one build.
struct RaftBuildKeys {
  std::string Index() const;
  std::string Material() const;
  std::string Size() const;
  std::string SlotState(int cell) const;
  std::string SlotType(int cell) const;
  std::string SlotTypeID(int cell) const;
  std::string StickerState(int cell, int side) const;
  std::string StickerID(int cell, int side) const;
  std::string StickerX(int cell, int side) const;
  std::string StickerY(int cell, int side) const;

  int build = 0;
};

/// The build of a material. None if it is not one that can be put on a hull: a key is missing, a material, size or id
/// is unknown, a crew member is aboard twice, or a piece sticks out of the grid or into a cell that is taken.
/// It may be short of crew.
std::optional<RaftBuild> ReadRaftBuild(const RaftDataMap& data, int material);

/// The build of a material, or else a starter build: something that can always be shown.
RaftBuild BuildOrStarter(const RaftDataMap& data, int material);

/// Writes every key of the build's cells. Keys left by an earlier, larger hull stay, and are never read.
void WriteRaftBuild(RaftDataMap& data, const RaftBuild& build);

/// Writes a new player's build of a material, in the short form that has no sticker keys.
void WriteStarterRaftBuild(RaftDataMap& data, int material);

/// The power of the build in use; 0 if it cannot be read.
int RaftPowerOf(const UserData& userData);

}  // namespace driftshot
