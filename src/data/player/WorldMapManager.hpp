#pragma once

#include <memory>
#include <optional>

#include "core/singletons/SingletonObj.hpp"
#include "data/rewards/BaseReward.hpp"
#include "data/tables/WorldMapInfo.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

struct WorldMap_SO;

/// The player's way round the ring of worlds, each of which asks for a number of wins. Every change is saved at once.
/// It lives on the game manager's object.
class WorldMapManager : public SingletonObj<WorldMapManager> {
 public:
  /// Only the current world's wins are stored.
  struct WorldMapSaveData {
    int ActiveWorldIndex = 0;
    int AcquiredWin = 0;
    JSON_FIELDS(ActiveWorldIndex, AcquiredWin)
  };

  /// Raised with the current world whenever the stage or the list of worlds is set.
  static Event<const Models::World&>& OnWorldChange();

  /// Loads the list of worlds, and takes up the stored progress.
  void InitializeWorldMap();
  /// The stored progress; the very beginning if there is none, or if it names no world of the list.
  WorldMapSaveData LoadWorldMapInfoData() const;
  void SaveWorldMapInfoData();

  /// Null, like the current world, until a list is loaded.
  const WorldMapInfo* WorldMapsInfo() const { return m_WorldInfo.get(); }
  void SetWorldMapsInfo(WorldMapInfo info);

  const Models::World* CurrentWorld() const { return m_WorldInfo ? m_WorldInfo->CurrentWorld() : nullptr; }
  int WorldCount() const { return m_WorldInfo ? static_cast<int>(m_WorldInfo->Worlds.size()) : 0; }
  int CurrentWorldIndex() const { return CurrentStage() - 1; }

  /// Stages count from 1, and the one after the last is the first again.
  int CurrentStage() const { return m_WorldInfo ? m_WorldInfo->CurrentStage : 1; }
  void SetCurrentStage(int stage);

  /// The wins in the current world.
  int AcquiredWin() const { return CurrentWorld() ? CurrentWorld()->AcquiredWin : 0; }
  void SetAcquiredWin(int wins);

  /// A player who goes straight from match to match can pass the number that is asked for.
  bool IsWorldFinished() const { return CurrentWorld() && AcquiredWin() >= CurrentWorld()->RequiredWin; }

  /// Grants the current world's reward and moves on to the next world, with no wins in it. Both are saved together.
  /// Answers the rewards, to be shown.
  RewardList CollectRewardAndAdvance();

  // Travel, which needs the home scene. Each `speed` is a time in seconds, and each action may be empty.

  /// How long the raft takes from one world to the next.
  static constexpr float kVoyageSeconds = 1.f;
  static constexpr float kWorldSpacing = 25.f;
  static float XOfWorld(int index) { return kWorldSpacing * static_cast<float>(index); }

  /// Raised with the world at which the camera has arrived.
  static Event<const Models::World&>& OnCameraChanged();
  /// Raised with the raft's tilt and the time that it will take, and then with two zeros.
  static Event<float, float>& OnRaftMoveStarted();
  static Event<float, float>& OnRaftMoveStopped();

  /// Sails on if the world is finished, and otherwise brings raft and camera back to it. Never disturbs a voyage.
  void CheckStatus();
  bool IsSailing() const { return m_Voyage.IsPlaying(); }
  /// Sails on, and pays on arrival.
  void OpenWorldMapsGifts();
  /// Pays, moves on a stage, and queues the window that says so.
  void GiveRewards();
  void MoveRaftForward(Action onComplete);
  void MoveRaftBack(Action onComplete);
  void MoveRaftAndCameraToInitialPosition(float speed);
  void MoveRaft(int index, float speed, float rotDirection, Action onReach);
  /// Also blends the sky and the sea to that world's colours.
  void MoveCamera(int NextMap, float speed);
  /// Levels the raft.
  static void OnReachMap(const Action& onReach);

  /// How the worlds look.
  std::shared_ptr<WorldMap_SO> WorldMapSO;

 private:
  void SaveAndAnnounce();
  void Sail(int index, float tilt, Action onComplete);

  std::unique_ptr<WorldMapInfo> m_WorldInfo;
  /// Where the last voyage went.
  int m_MapIndex = 0;
  Tween m_RaftMove;
  /// The raft's move, if that is to another world.
  Tween m_Voyage;
  Tween m_CameraMove;
};

}  // namespace driftshot
