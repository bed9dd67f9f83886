// The game manager's two operations on the player's stored rafts.
#include "core/GameManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "data/saves/DataController.hpp"
#include "raft/build/Raft_Save_Load.hpp"

namespace driftshot {

// Replaces whatever rafts the player has with a starter build for each material, selects the
// plastic one and saves the user data.
void GameManager::FirstStartSave() {
  UserData& userData = Player->UserVars;
  userData.RaftData.clear();
  for (int material = 0; material < kRaftMaterialCount; ++material) WriteStarterRaftBuild(userData.RaftData, material);
  // Must come before the next line, which copies the index that this sets.
  m_RaftSaveLoad->SetSaveIndex(Raft_Save_Load::RaftMaterial::Plastic);
  userData.CurrentRaftType = m_RaftSaveLoad->m_SaveIndex;
  DataController->SaveUserData();
}

int GameManager::GetCalculatedRaftPower(const UserData& userData) { return RaftPowerOf(userData); }

}  // namespace driftshot
