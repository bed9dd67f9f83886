/*
 * Moves crew members to other places on their raft. Vacant cells with a flat floor become markers,
 * one of which is picked by a tap or by nearness; it becomes the member's home, a path is planned
 * to it, and the walk begins. The markers in `m_SwapPositionObjects` are shared by the tap and by
 * the nearest-point searches, so they must be put up before either is of use. Where no walk is
 * possible, most of these paths report it as ended so that the match can go on.
 */
#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/TeamBuild.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/menus/PopUpManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/walking/PathFinding.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

using WalkType = CrewMember::WalkType;

// Cells are one unit wide, so the circle spans 0.66 of a cell and leaves 0.17 on either side. What
// merely fills a neighbouring cell is therefore not touched.
constexpr float kStandingRoom = 0.33f;
/// Reaches exactly one cell down.
constexpr float kFloorReach = 1.f;
constexpr LayerMask kPiecesAndHomes{Layers::Raft, Layers::CharacterTarget};

constexpr float kPauseBeforeWalking = 0.25f;
/// Long enough for the axe to have done its work, and for what stood on the piece to have landed.
constexpr float kPauseAfterChopping = 2.f;

/// Whether no piece is there, and it is nobody's home but perhaps the `mover`'s.
bool IsVacant(Vec2 cell, Ref<CrewMember> mover) {
  // An empty result counts as vacant. Without a mover a single collider is enough to make the cell
  // taken.
  return std::ranges::all_of(Physics::OverlapAll(Shape::Circle(cell, kStandingRoom), kPiecesAndHomes),
                             [&](Ref<Collider> collider) { return mover && CrewMember::Of(collider) == mover; });
}

bool IsFreePlace(Vec2 cell, Ref<CrewMember> mover = {}) {
  if (!IsVacant(cell, mover)) return false;
  // In the mover's own cell the ray would start inside the marker of its home.
  const LayerMask floors = IsVacant(cell, nullptr) ? kPiecesAndHomes : LayerMask{Layers::Raft};
  // The ray looks only at the cell directly below: from a height of 3 it ends at 2. Whatever it
  // meets first must carry a `Raft` with a flat top, so open air and anything that is not a raft
  // piece are both refused as a floor.
  const Hit below = Physics::Raycast(cell, {0.f, -1.f}, kFloorReach, floors);
  const Ref<Raft> floor = below ? below.collider->Object().Get<Raft>() : nullptr;
  return floor && floor->HasFlatTop();
}

// Only the cells listed by the hull are tried, so without a hull the list is empty.
std::vector<Vec2> FreePlacesOn(const TeamBuild::Team& team, Ref<CrewMember> mover = {}) {
  std::vector<Vec2> places;
  if (!team.Hull()) return places;
  for (const Ref<SceneObject>& cell : team.Hull()->slotsUI) {
    if (IsFreePlace(cell->Position2D(), mover)) places.push_back(cell->Position2D());
  }
  return places;
}

void PlanWalk(const TeamBuild::Team& team, Ref<CrewMember> member, Vec2 goal, WalkType type) {
  team.Raft->Get<PathFinding>()->CalculatePath(member, member->Object().Position2D(), goal, type);
}

Routine DelayStartWalking(Ref<CrewMember> member, WalkType type) {
  co_await Seconds(kPauseBeforeWalking);
  // The member may be gone by the end of the pause, hence the second look at it.
  if (member) member->StartWalking(type);
}

/// Lets the match go on, with the member where it stands.
void GiveUpWalk(const CrewMember& member) { BattleManager::Instance().OnWalkEnded(member); }

Ref<SceneObject> MarkerUnderPointer() {
  const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  const Ref<Collider> marker = Physics::Overlap(Shape::Point(point), {Layers::SwapPosition});
  return marker ? Ref(marker->Object()) : nullptr;
}

}  // namespace

// Callers use both the home and the raft without testing them again, so this check has to come
// before a walk is planned.
bool TeamBuild::CanWalk(const CrewMember& member) const {
  if (member.GetCrewTargetPosition() && _teams.at(member.m_TeamIndex).Raft) return true;
  GameManager::Log("Character is already dead!!!");
  return false;
}

void TeamBuild::SetInitialPosition(Ref<CrewMember> crewMember) {
  // The walk's end is reported although none took place, because the match waits for it.
  if (!CanWalk(*crewMember)) return GiveUpWalk(*crewMember);

  const Vec2 home = crewMember->GetCrewTargetPosition()->Position2D();
  PlanWalk(_teams.at(crewMember->m_TeamIndex), crewMember, home, WalkType::ReturnToPosition);
  StartRoutine(DelayStartWalking(crewMember, WalkType::ReturnToPosition));
}

void TeamBuild::SetNewPosition(Ref<CrewMember> crewMember) {
  GameManager::Log(fmt::format("-----------------------------{}", crewMember->m_CrewID));
  if (!CanWalk(*crewMember)) return GiveUpWalk(*crewMember);

  // The markers are made afresh from the raft as it now stands. The member is passed along so that
  // its own home does not count as taken.
  ShowSwapPositions(crewMember);
  const Ref<SceneObject> marker = GetNearestPoint(crewMember);
  RemoveSwapPositionsUI();
  if (!marker) {
    GameManager::Log("<color=blue> Cant find empty space on raft!!! </color>");
    // The retry comes back to this method after the chopping, so the search repeats until a place
    // turns up or nobody can make room.
    StartRoutine(RetryToFindEmptySlot(crewMember));
    return;
  }
  crewMember->SetCrewTargetPosition(marker->Position2D());
  PlanWalk(_teams.at(crewMember->m_TeamIndex), crewMember, marker->Position2D(), WalkType::MoveToNewPosition);
  StartRoutine(DelayStartWalking(crewMember, WalkType::MoveToNewPosition));
}

// Tries to clear a place by breaking pieces. The member itself chops first, and the rest of its
// team is asked only if it could not; asking stops at the first one who succeeds.
Routine TeamBuild::RetryToFindEmptySlot(Ref<CrewMember> crewMember) {
  const BattleManager& battle = BattleManager::Instance();
  const auto chops = [](Ref<CrewMember> member) { return member->DestroyRaftPieces(); };
  // Once a hull has sunk nothing breaks any more, and the chopping would never end.
  const bool isMakingRoom =
      !battle.State().m_MatchDamageEnded &&
      (chops(crewMember) || std::ranges::any_of(battle.GetCrewMembers(crewMember->m_TeamIndex), chops));
  // Nothing has been awaited yet, so the member can still be used without a test.
  if (!isMakingRoom) co_return GiveUpWalk(*crewMember);

  co_await Seconds(kPauseAfterChopping);
  // Two seconds have passed, in which the member may have been lost.
  if (crewMember) SetNewPosition(crewMember);
}

void TeamBuild::SetNewFixedPosition(Ref<CrewMember> crewMember, Vec2 targetPosition) {
  // Reads the markers that are already up, which is why they are removed only at the end. Without
  // a vacant one the home falls back to `targetPosition`, which is where the path leads in either
  // case.
  const Ref<SceneObject> nearest = GetNearestPoint(crewMember);
  crewMember->SetCrewTargetPosition(nearest ? nearest->Position2D() : targetPosition);
  PlanWalk(_teams.at(crewMember->m_TeamIndex), crewMember, targetPosition, WalkType::MoveToNewPositionAI);
  StartRoutine(DelayStartWalking(crewMember, WalkType::MoveToNewPositionAI));
  RemoveSwapPositionsUI();
}

void TeamBuild::CrewMemberChangePosition(Ref<SceneObject> marker) {
  BattleManager& battle = BattleManager::Instance();
  const Ref<CrewMember> member = battle.ActiveMember();
  // Leaves before anything is changed, so a refused tap does not disturb the member's attack.
  if (!member || !CanWalk(*member)) return;

  GameManager::Log("ChangePosition!!!");
  // The attack is called off and the weapon put away before the walk starts, which here happens at
  // once and without the usual pause.
  battle.SetAttackState(false);
  member->ControllPlayerState(false);
  member->RemoveWeapon();
  member->SetCrewTargetPosition(marker->Position2D());
  PlanWalk(_teams.at(battle.State().TeamRound), member, marker->Position2D(), WalkType::SwapPosition);
  member->StartWalking(WalkType::SwapPosition);

  if (Career::IsTutorialFinished()) {
    InGameControlsComponent& controls = BattleControls();
    controls.SetActionButtonIndex(InGameControlsComponent::kWeaponAction);
    controls.UpdateActionButtonBackground();
    controls.UpdateBottomButtonsCanvasGroups(0.f, false, false);
  }
  // Takes down the markers but leaves `m_SwapPositionState` set, unlike `RemoveSwapPositionsUI`.
  RemoveMarkers();
}

void TeamBuild::ShowSwapPositions(int teamIndex) {
  GameManager::Log(fmt::format("TEAM INDEX {}", teamIndex));
  ShowMarkers(teamIndex, nullptr);
}

void TeamBuild::ShowSwapPositions(Ref<CrewMember> crewMember) { ShowMarkers(crewMember->m_TeamIndex, crewMember); }

bool TeamBuild::HasFreeSwapPositions(int teamIndex) {
  // The question has a side effect: markers that are on show are taken down.
  RemoveMarkers();
  return !FreePlacesOn(_teams.at(teamIndex)).empty();
}

void TeamBuild::ShowMarkers(int teamIndex, Ref<CrewMember> mover) {
  RemoveMarkers();
  const Team& team = _teams.at(teamIndex);
  if (!team.Hull()) return;

  // One parent for all markers lets them be hidden and destroyed together.
  m_SwapPositionGroup = Build("SwapPositions").Spawn({.parent = team.RaftPivot});
  // The opponent only thinks about its markers, and its probe must not run into them.
  m_SwapPositionGroup->SetActive(teamIndex == kPlayerSide);
  const Template& marker = GameManager::Instance().Templates->SwapPositionUI;
  for (const Vec2 place : FreePlacesOn(team, mover)) {
    m_SwapPositionObjects.push_back(marker.Instantiate({.parent = m_SwapPositionGroup, .position = place}));
  }
  m_SwapPositionState = true;
}

void TeamBuild::RemoveMarkers() {
  m_SwapPositionObjects.clear();
  if (!m_SwapPositionGroup) return;
  m_SwapPositionGroup->SetActive(false);
  // The group is hidden first, and its handle emptied as it is destroyed, so a second call finds
  // nothing to do.
  std::exchange(m_SwapPositionGroup, nullptr)->Destroy();
}

void TeamBuild::RemoveSwapPositionsUI() {
  RemoveMarkers();
  m_SwapPositionState = false;
}

Ref<SceneObject> TeamBuild::GetNearestPoint(Ref<CrewMember> crewMember) const {
  return NearestMarker(crewMember->Object().Position2D(), crewMember);
}

Ref<SceneObject> TeamBuild::GetNearestPoint(Vec2 startPoint) const { return NearestMarker(startPoint, nullptr); }

Ref<SceneObject> TeamBuild::NearestMarker(Vec2 from, Ref<CrewMember> mover) const {
  Ref<SceneObject> nearest;
  const auto distanceTo = [&](Ref<SceneObject> marker) { return glm::distance(from, marker->Position2D()); };
  for (const Ref<SceneObject>& marker : m_SwapPositionObjects) {
    const bool isNearer = !nearest || distanceTo(marker) < distanceTo(nearest);
    // Vacancy is tested again, since a place may have been taken after its marker was set. At
    // equal distances the earlier marker stays: for 2, 1 and 1 the second one wins.
    if (isNearer && IsVacant(marker->Position2D(), mover)) nearest = marker;
  }
  return nearest;
}

void TeamBuild::ReadSwapTap() {
  if (!Input::PointerDown() && !Input::PointerUp()) return;
  if (BattleControls().GetSettingsPanelStatus() || PopUpManager::Instance().AnyOpen()) return;

  const Ref<SceneObject> marker = MarkerUnderPointer();
  if (Input::PointerDown()) {
    // Remembered even when it is null, so that a press beside the markers cannot become a tap by
    // being released on one. Pressing one marker and releasing on another clears the memory and
    // moves nobody.
    m_SwapPositionPressedUI = marker;
  } else if (std::exchange(m_SwapPositionPressedUI, nullptr) == marker && marker) {
    CrewMemberChangePosition(marker);
  }
}

}  // namespace driftshot
