/*
 * Keeps the selected material and moves that material's build between the player's data and the
 * scene. Reads go through `SelectedBuild`, which looks it up afresh each time, so a save shows at
 * once. Loading a raft takes an order: the hull first, as it sets the material that the pieces are
 * then made in.
 */
#include "raft/build/Raft_Save_Load.hpp"

#include <algorithm>

#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"

namespace driftshot {
namespace {

void AnnounceCrewOrder(const RaftBuild& build) {
  GameManager& game = GameManager::Instance();
  // Cleared first, so that a build with fewer crew leaves no ids from the last one.
  game.CrewIdOrder = {};
  std::ranges::copy(build.CrewOrder(), game.CrewIdOrder.begin());
}

}  // namespace

void Raft_Save_Load::SaveRaftBuild(const RaftBuild& build) {
  PlayerDataSO& player = Locate::Player();
  m_SaveIndex = build.material;
  WriteRaftBuild(player.UserVars.RaftData, build);
  player.UserVars.CurrentRaftType = build.material;
  // Comes after the write, so that the power is worked out from data that holds the new build.
  player.RaftPower = GameManager::GetCalculatedRaftPower(player.UserVars);
  GameManager::Log("RaftSaved!!!");
}

void Raft_Save_Load::SaveRaftBuild(Ref<SceneObject> raft, int hullMat, int hullSize) {
  SaveRaftBuild(BuildStandingOn(*raft->Get<Raft>(), hullMat, hullSize));
}

RaftBuild Raft_Save_Load::SelectedBuild() const {
  return BuildOrStarter(Locate::Player().UserVars.RaftData, m_SaveIndex);
}

RaftBuild Raft_Save_Load::SelectedBuildWithCrew() {
  RaftBuild build = SelectedBuild();
  const auto isFullyCrewed = [&build] { return build.CrewOrder().size() == kRaftCrewSize; };
  if (!isFullyCrewed()) {
    GameManager::Log("Save missing crew members!!!");
    build.RedeployCrew();
    // If placing them anew still leaves the crew short, nothing is saved, but the caller gets the
    // changed build all the same.
    if (isFullyCrewed()) {
      SaveRaftBuild(build);
      Locate::Data().SaveUserData();
    }
  }
  AnnounceCrewOrder(build);
  return build;
}

Template Raft_Save_Load::LoadRaftHull() { return LoadRaftHull(m_SaveIndex); }

// The size is that of the selected build, even when `materialIndex` is another material.
Template Raft_Save_Load::LoadRaftHull(int materialIndex) { return LoadRaftHull(materialIndex, SelectedBuild().size); }

Template Raft_Save_Load::LoadRaftHull(int materialIndex, int sizeIndex) {
  m_RaftMaterial = materialIndex;
  m_RaftSize = sizeIndex;
  return GameManager::Instance().Templates->GetRaftHullBySize(materialIndex, sizeIndex);
}

void Raft_Save_Load::LoadRaftPieces(Ref<SceneObject> raft, int teamIndex) const {
  RaftBuild build = SelectedBuild();
  // Changes a local copy; the stored build keeps its own material.
  build.material = m_RaftMaterial;
  PlacePieces(*raft->Get<Raft>(), build, teamIndex);
  GameManager::Log("Done With Loading raft pieces");
}

void Raft_Save_Load::LoadSticker(Ref<SceneObject> raft, Ref<BoatSlot> slot, int counter) const {
  // A `counter` beyond the build's cells throws.
  PlaceStickers(*raft->Get<Raft>(), slot, SelectedBuild().cells.at(counter));
}

void Raft_Save_Load::LoadRaftCharacters(Ref<SceneObject> raft) {
  PlaceCrew(*raft->Get<Raft>(), SelectedBuildWithCrew());
  GameManager::Log("DONE with spawn characters");
}

void Raft_Save_Load::LoadRaftCharacters(Ref<SceneObject> raft, const RaftDataMap& raftData) const {
  // `m_SaveIndex` picks the material here too, but in the data passed in. Missing crew are not
  // placed anew, and nothing is saved.
  const RaftBuild build = BuildOrStarter(raftData, m_SaveIndex);
  PlaceCrew(*raft->Get<Raft>(), build);
  AnnounceCrewOrder(build);
}

}  // namespace driftshot
