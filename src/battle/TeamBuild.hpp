#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/setup/MatchSetUp.hpp"
#include "core/loading/LoadSceneManager.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class CrewMember;
class Curve_Transform;
class Raft;
class TurnTimerUI;
struct UserData;
struct UserDataWrapped;

/// Builds both sides' rafts and crews when the battle's scene has loaded, and moves the crew about on them.
class TeamBuild : public Component {
 public:
  enum class GameplayType { Free, Tutorial, LoadingScreen, Boss };

  /// One side of the match.
  struct Team {
    /// The record on its hull; empty once that has sunk.
    Ref<driftshot::Raft> Hull() const;
    /// Living or dead; empty for a slot that holds nobody any more.
    Ref<CrewMember> Member(int slot) const;
    /// All who are still in the scene, living or dead.
    std::vector<Ref<CrewMember>> Members() const;
    void HideTeamHealthbars() const;

    /// How many of the crew live.
    int TeamHealth = 0;
    /// The hull is its first child.
    Ref<SceneObject> RaftPivot;
    /// Rocks the raft when it is hit.
    Ref<Curve_Transform> CurveShakeTransforms;
    /// The hull's object.
    Ref<SceneObject> Raft;
    /// The crew by slot, which is the order of their cells at the start. The dead keep their slots.
    std::vector<Ref<SceneObject>> PlayersList;
  };

  // Building the teams

  void StartTeamBuild();
  /// Builds both teams for show only.
  void LoadingScreenTeamBuild();
  /// The player's saved raft.
  void BuildRaftHull(int teamIndex);
  void BuildRaftPieces(int teamIndex);
  void BuildRaftMembers(int teamIndex);
  /// The premade raft that the lobby chose.
  void BuildRaftHull_ForAI(int teamIndex);
  void BuildRaftPieces_ForAI(int teamIndex);
  void BuildRaftMembers_ForAI(int teamIndex);
  /// A premade raft with its pieces and crew.
  void BuildRaftHull_ForTutorial(int teamIndex, int premadeRaftIndex, int raftMaterial, int raftSize);
  /// The stored opponent that the lobby chose, ready to fight. Also starts the camera.
  void TryToGetRealPlayerDataFast(int teamIndex);
  void AddRaftCrewMembersToList(int teamIndex);
  void SetupCrewMembers(int teamIndex, bool showWeapon);
  /// Rafts of every size keep their own scale.
  void FixedRaftScale(int /*teamIndex*/) {}
  void SetAIDifficulty(float diff);
  /// The opening fly-over has arrived.
  void CameraAnimationEnded();

  // Moving the crew

  /// Walks a member back to its cell.
  void SetInitialPosition(Ref<CrewMember> crewMember);
  /// Walks a member whose cell is gone to the nearest free one.
  void SetNewPosition(Ref<CrewMember> crewMember);
  /// Walks one of the opponent's crew to a cell that it can shoot from.
  void SetNewFixedPosition(Ref<CrewMember> crewMember, Vec2 targetPosition);
  /// The player's swap: the active member walks to a marker.
  void CrewMemberChangePosition(Ref<SceneObject> marker);
  void CallCrewMemberChangePosition(Ref<SceneObject> marker) { CrewMemberChangePosition(marker); }
  /// The crew only ever stand in cells, so this moves nobody.
  void MoveToSpecificPoint() {}

  /// Drops the walks that have been ordered and have not begun.
  void CancelPlannedWalks() { StopAllRoutines(); }

  // The markers on free cells

  void ShowSwapPositions(int teamIndex);
  /// The member's own cell counts as free.
  void ShowSwapPositions(Ref<CrewMember> crewMember);
  /// Also takes away any markers that are shown.
  bool HasFreeSwapPositions(int teamIndex);
  void RemoveSwapPositionsUI();
  /// The nearest marker whose cell is free; empty if there is none.
  Ref<SceneObject> GetNearestPoint(Ref<CrewMember> crewMember) const;
  Ref<SceneObject> GetNearestPoint(Vec2 startPoint) const;
  Ref<SceneObject> GetPointsContainer() const { return m_SwapPositionGroup; }
  const std::vector<Ref<SceneObject>>& GetSwapPositionObjects() const { return m_SwapPositionObjects; }

  // Set by the scene
  GameplayType _GameplayType = GameplayType::Free;
  std::array<Team, 2> _teams;
  Ref<TurnTimerUI> _turnTimer;

  /// The weapons of a stored opponent's crew, by slot.
  std::vector<std::string> m_RealPlayEnemyWeapon;
  /// Taps on the markers are taken.
  bool m_SwapPositionState = false;

 private:
  // TeamBuild.cpp
  void OnCreate() override;
  void Update() override;
  void OnSceneloaded(Scenes scene);
  void OnGetEnemyPlayerDataFast(const UserDataWrapped& data, int teamIndex);
  void SpawnRaft_EnemyPlayer(const UserData& playerData, int teamIndex);
  void ShowPremadeOpponent();
  void CountFailSafe();

  // TeamBuildMoving.cpp
  bool CanWalk(const CrewMember& member) const;
  /// To the `mover`, if there is one, its own cell is free.
  void ShowMarkers(int teamIndex, Ref<CrewMember> mover);
  void RemoveMarkers();
  Ref<SceneObject> NearestMarker(Vec2 from, Ref<CrewMember> mover) const;
  void ReadSwapTap();
  Routine RetryToFindEmptySlot(Ref<CrewMember> crewMember);

  PremadeChoice m_AiRaft;
  bool m_FailSafeOn = false;
  float m_FailSafeTimer = 0.f;

  Ref<SceneObject> m_SwapPositionGroup;
  std::vector<Ref<SceneObject>> m_SwapPositionObjects;
  Ref<SceneObject> m_SwapPositionPressedUI;
};

}  // namespace driftshot
