#include "battle/setup/Mustering.hpp"

#include "battle/Sides.hpp"
#include "battle/setup/MatchSetUp.hpp"
#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "engine/physics/Body.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

Ref<SceneObject> Commission(Raft& hull, int side) {
  hull.TeamIndex = side;
  hull.HideUI();
  return hull.Object();
}

}  // namespace

Raft_Save_Load& SavedRaft() { return GameManager::Instance().Get_RaftSaveLoad(); }

Ref<SceneObject> LaunchPlayerHull(Ref<SceneObject> pivot, int side) {
  const Template hull = SavedRaft().LoadRaftHull();
  return Commission(*hull.Instantiate({.parent = pivot})->Get<Raft>(), side);
}

Ref<SceneObject> LaunchPremadeHull(const PremadeChoice& choice, Ref<SceneObject> pivot, int side) {
  return Commission(*SpawnHull(choice.Build(), pivot), side);
}

// Its stickers keep the order that the stickers of every raft have, in front of the pieces and their cracks, and are
// not put down among the cracks. It is another captain's own raft, and looks in battle as it did in that captain's
// builder; among the cracks, a sticker near the edge of its piece could be crossed by a crack of the piece beside it.
Ref<SceneObject> LaunchStoredRaft(const UserData& captain, Ref<SceneObject> pivot, int side) {
  const RaftBuild build = BuildOrStarter(captain.RaftData, captain.CurrentRaftType);
  Raft& hull = *SpawnHull(build, pivot);
  Commission(hull, side);
  PlacePieces(hull, build, side);
  PlaceCrew(hull, build);
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) hull.ApplySkins(crewId, captain.EquipedCharSkins);
  return hull.Object();
}

std::vector<Ref<SceneObject>> CrewAboard(const SceneObject& raft) {
  std::vector<Ref<SceneObject>> crew;
  for (const Ref<BoatSlot>& cell : raft.Get<Raft>()->Cells()) {
    if (cell->partInSlot && cell->partInSlot->Get<CrewMember>()) crew.push_back(cell->partInSlot);
  }
  return crew;
}

void MusterCrew(std::span<const Ref<SceneObject>> crew, int side, std::span<const std::string> shownWeapons) {
  for (std::size_t slot = 0; slot < crew.size(); ++slot) {
    if (!crew[slot]) continue;
    CrewMember& member = *crew[slot]->Get<CrewMember>();
    const int crewId = GameManager::Instance().CrewIdOrder.at(slot);
    member.SetupCharacter(side, crewId);
    if (const Ref<Body> body = crew[slot]->Get<Body>()) body->SetType(BodyType::Dynamic);
    if (const Ref<Dragable> handle = crew[slot]->Get<Dragable>()) handle->Remove();
    if (crewId < std::ssize(shownWeapons)) member.SpawnWeapon(shownWeapons[crewId], true);
    if (side == kOpponentSide) member.IsAi();
  }
}

std::span<const std::string> WeaponsOf(int side, std::span<const std::string> opponentWeapons) {
  if (side == kOpponentSide) return opponentWeapons;
  return GameManager::Instance().Player->UserVars.EquipedWeapons;
}

}  // namespace driftshot
