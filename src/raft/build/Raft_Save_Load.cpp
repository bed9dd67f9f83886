#include "raft/build/Raft_Save_Load.hpp"

#include <algorithm>

#include "core/GameManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/DataController.hpp"

namespace driftshot {

void Raft_Save_Load::SaveRaftBuild(const RaftBuild& build) {
  PlayerDataSO& player = Locate::Player();
  m_SaveIndex = build.material;
  WriteRaftBuild(player.UserVars.RaftData, build);
  player.UserVars.CurrentRaftType = build.material;
  player.RaftPower = GameManager::GetCalculatedRaftPower(player.UserVars);
  GameManager::Log("RaftSaved!!!");
}

RaftBuild Raft_Save_Load::SelectedBuild() const {
  return ReadRaftBuild(Locate::Player().UserVars.RaftData, m_SaveIndex).value_or(RaftBuild::Starter(m_SaveIndex));
}

RaftBuild Raft_Save_Load::SelectedBuildWithCrew() {
  GameManager& game = GameManager::Instance();
  RaftBuild build = SelectedBuild();
  const auto isFullyCrewed = [&build] { return build.CrewOrder().size() == kRaftCrewSize; };
  if (!isFullyCrewed()) {
    GameManager::Log("Save missing crew members!!!");
    build.RedeployCrew();
    if (isFullyCrewed()) {
      SaveRaftBuild(build);
      Locate::Data().SaveUserData();
    }
  }
  game.CrewIdOrder = {};
  std::ranges::copy(build.CrewOrder(), game.CrewIdOrder.begin());
  return build;
}

Template Raft_Save_Load::LoadRaftHull() { return LoadRaftHull(m_SaveIndex); }

Template Raft_Save_Load::LoadRaftHull(int materialIndex) { return LoadRaftHull(materialIndex, SelectedBuild().size); }

Template Raft_Save_Load::LoadRaftHull(int materialIndex, int sizeIndex) {
  m_RaftMaterial = materialIndex;
  m_RaftSize = sizeIndex;
  return GameManager::Instance().Templates->GetRaftHullBySize(materialIndex, sizeIndex);
}

}  // namespace driftshot
