#pragma once

#include "battle/BattleManager.hpp"
#include "raft/Raft.hpp"

namespace driftshot {

/// The side that a clan skill befalls.
inline TeamBuild::Team& TeamOnTurn() {
  const BattleManager& battle = BattleManager::Instance();
  return battle.TeamOf(battle.State().TeamRound);
}

/// A raft that has sunk counts as small.
inline Raft::RaftSize RaftSizeOnTurn() {
  const Ref<Raft> hull = TeamOnTurn().Hull();
  return hull ? hull->raftSize : Raft::RaftSize::Small;
}

}  // namespace driftshot
