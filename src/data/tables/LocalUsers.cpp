/*
 * Builds the opponent list from the shipped table and draws from it at random. Each entry is read
 * as a record first; if it also has a drawing, the raft made from that replaces the stored raft
 * data and power.
 */
#include "data/tables/LocalUsers.hpp"

#include "data/design/RaftDrawing.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "data/tables/DesignTable.hpp"
#include "engine/base/Random.hpp"

namespace driftshot {
namespace {

RaftBuild ReadDrawnRaft(const Json& entry, int material) {
  RaftBuild raft = ReadRaftDrawing(FromJson<std::vector<std::string>>(entry["Drawing"]), material);
  for (const Json& sticker : entry["Stickers"].Items()) {
    // Fills the first sticker slot only, so a later sticker for the same cell replaces the earlier
    // one. A cell number outside the raft throws.
    raft.cells.at(sticker["Cell"].AsInt()).stickers[0] = RaftBuild::Sticker{sticker["Sticker"].AsInt()};
  }
  return raft;
}

/// An exported opponent has its raft in the stored form, hundreds of keys long. One made by hand has a drawing.
std::shared_ptr<UserDataWrapped> ReadOpponent(const Json& entry) {
  auto opponent = std::make_shared<UserDataWrapped>(FromJson<UserDataWrapped>(entry));
  // The user data is needed because it supplies the material and receives the finished raft.
  if (opponent->UserData && entry.Find("Drawing")) {
    const RaftBuild raft = ReadDrawnRaft(entry, opponent->UserData->CurrentRaftType);
    WriteRaftBuild(opponent->UserData->RaftData, raft);
    opponent->RaftPower = raft.Power();
  }
  return opponent;
}

}  // namespace

LocalUsers::LocalUsers() {
  const Json table = ReadDesignTable("RefactorData/UsersData/EnemiesData");
  for (const Json& entry : table.Items()) m_Enemies.push_back(ReadOpponent(entry));
}

std::shared_ptr<UserDataWrapped> LocalUsers::Data_Enemy() const {
  // The caller shares the record with the list, so a change to it shows up in later draws.
  return m_Enemies.empty() ? nullptr : m_Enemies[Random::Index(m_Enemies.size())];
}

}  // namespace driftshot
