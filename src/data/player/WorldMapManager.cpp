// The world map's stored progress.
#include "data/player/WorldMapManager.hpp"

#include "data/Locate.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "data/saves/DataController.hpp"
#include "data/saves/SaveKeys.hpp"
#include "data/saves/StoredRecord.hpp"
#include "data/tables/CallCenter.hpp"
#include "engine/base/Services.hpp"

namespace driftshot {
namespace {

struct WorldEvents {
  Event<const Models::World&> worldChanged;
};

}  // namespace

Event<const Models::World&>& WorldMapManager::OnWorldChange() { return Service<WorldEvents>().worldChanged; }

// The map is set before the progress is loaded, so that the stored index can be checked against
// its worlds. The stage is set before the wins, because SetAcquiredWin writes to the current world
// and saves at once.
void WorldMapManager::InitializeWorldMap() {
  m_WorldInfo = std::make_unique<WorldMapInfo>(Locate::Data().CallCenter().WorldMapInfo());
  const WorldMapSaveData progress = LoadWorldMapInfoData();
  m_WorldInfo->CurrentStage = progress.ActiveWorldIndex + 1;
  SetAcquiredWin(progress.AcquiredWin);
  SaveAndAnnounce();
}

WorldMapManager::WorldMapSaveData WorldMapManager::LoadWorldMapInfoData() const {
  const auto mend = [this](WorldMapSaveData& progress, Repairs& repairs) {
    const int index = progress.ActiveWorldIndex;
    // The upper bound can be checked only once a map is set.
    if (index < 0 || (m_WorldInfo && index >= std::ssize(m_WorldInfo->Worlds))) throw JsonError("bad ActiveWorldIndex");
    repairs.MendCount("AcquiredWin", progress.AcquiredWin);
  };
  return LoadRecord<WorldMapSaveData>(SaveKeys::kWorldMap, mend).value_or(WorldMapSaveData{});
}

// The record has room for one world's wins, those of the current one.
void WorldMapManager::SaveWorldMapInfoData() {
  SaveRecord(SaveKeys::kWorldMap, WorldMapSaveData{CurrentWorldIndex(), AcquiredWin()});
}

// The stage and wins that the new map brings overwrite the stored ones.
void WorldMapManager::SetWorldMapsInfo(WorldMapInfo info) {
  m_WorldInfo = std::make_unique<WorldMapInfo>(std::move(info));
  SaveAndAnnounce();
}

void WorldMapManager::SetCurrentStage(int stage) {
  if (!m_WorldInfo) return;
  // Stages count from 1: with five worlds, 5 stays and 6 becomes 1.
  m_WorldInfo->CurrentStage = stage > std::ssize(m_WorldInfo->Worlds) ? 1 : stage;
  SaveAndAnnounce();
}

// Saves but does not announce, unlike a change of stage.
void WorldMapManager::SetAcquiredWin(int wins) {
  if (!CurrentWorld()) return;
  m_WorldInfo->CurrentWorld()->AcquiredWin = wins;
  SaveWorldMapInfoData();
}

RewardList WorldMapManager::CollectRewardAndAdvance() {
  if (!CurrentWorld()) return {};
  RewardsManager& rewardsManager = RewardsManager::Instance();
  const RewardList rewards = rewardsManager.GenerateRewardsFromID(CurrentWorld()->RewardItem);
  Locate::Data().UpdateInventory(rewardsManager.ReturnFinalItemRewardList(rewards), true);

  // The ring comes round, and a world that kept its wins would then pay out again without being played.
  m_WorldInfo->Worlds[CurrentStage() % m_WorldInfo->Worlds.size()].AcquiredWin = 0;
  // The stage, counted from 1, is also the index of the next world: at stage 5 of 5, world 0 was
  // cleared above. That has to happen before this call, which saves the new world's wins.
  SetCurrentStage(CurrentStage() + 1);
  return rewards;
}

void WorldMapManager::SaveAndAnnounce() {
  SaveWorldMapInfoData();
  if (const Models::World* world = CurrentWorld()) OnWorldChange().Invoke(*world);
}

}  // namespace driftshot
