#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

/// Builds both sides' rafts and crews.
class TeamBuild : public Component {
 public:
  void BuildRaftHull(int) {}
  void BuildRaftPieces(int) {}
  void BuildRaftMembers(int) {}
  void BuildRaftHull_ForAI(int) {}
  void BuildRaftPieces_ForAI(int) {}
  void BuildRaftMembers_ForAI(int) {}
  void BuildRaftHull_ForTutorial(int, int, int, int) {}
  void TryToGetRealPlayerDataFast(int) {}
  void AddRaftCrewMembersToList(int) {}
  void FixedRaftScale(int) {}
  void SetupCrewMembers(int, bool) {}
};

}  // namespace driftshot
