// The raft that the home menu shows: afloat at home, or in the raft builder.

#include <utility>

#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/animators/Scalers.hpp"
#include "engine/physics/Body.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Builder.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "raft/Raft.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/ThrowOff.hpp"

namespace driftshot {
namespace {

/// Canvas units to a unit of the world.
constexpr float kBuilderScale = 90.f;
constexpr int kPlayerTeam = 0;

// The lift is drawn for each part, so that they do not all fly in the same arc.
constexpr float kLeastLift = 150.f;
constexpr float kMostLift = 250.f;
constexpr float kSidewaysPush = 60.f;
constexpr float kMostTorque = 50.f;

// The loader is shared and keeps the index that SelectBuild gives it, so a selection outlasts the
// call that made it.
Raft_Save_Load& Loader() { return GameManager::Instance().Get_RaftSaveLoad(); }

/// Destroys an object and takes it out of its parent at once, where it would be counted until the end of the frame.
void Discard(Ref<SceneObject> object) {
  // Accepts null, so a stage that was never filled can be cleared too.
  if (!object) return;
  object->SetActive(false);
  object->SetParent(nullptr);
  object->Destroy();
}

// Removing the first child is enough while a spawn point holds at most one member, which
// AddNewDragableCrewMember ensures by vacating it before it spawns.
void Vacate(const SceneObject& edgePosition) {
  if (edgePosition.ChildCount() > 0) Discard(edgePosition.Child(0));
}

Ref<SceneObject> SpawnAt(const Template& thing, Ref<SceneObject> parent, float scale) {
  return thing.Make().At(0.f, 0.f).Scale(scale).Spawn({.parent = parent});
}

void Scatter(SceneObject& part) {
  if (!part.Get<Body>()) part.Add<Body>();
  Body& body = LetFall(part);
  // The same mass for all makes a push of 150 to 250 act alike on a plank and on a crew member.
  body.SetMass(1.f);
  const float side = Random::Range(0, 2) == 1 ? 1.f : -1.f;
  body.AddForce({side * kSidewaysPush, Random::Range(kLeastLift, kMostLift)});
  body.AddTorque(Random::Range(-kMostTorque, kMostTorque));
}

}  // namespace

// Clearing the stage also stops a respawn that is still pending, which would otherwise replace
// this raft when the frame ends. The build must be selected before the hull is loaded, and the
// crew must be aboard before they are dressed and armed.
void HomeScreenMenu::InitializeRaftBuildMainMenu(int raftMat) {
  DestroyRaft();
  SelectBuild(raftMat);
  SpawnRaftHullAtTransform(_RaftBuild.MainMenuRaftPivot);
  SpawnRaftPieces(m_SpawnedRaftHull, kPlayerTeam);
  SpawnRaftCharacters(m_SpawnedRaftHull);
  ApplySkins(m_SpawnedRaftHull);
  m_SpawnedRaftHull->Get<Raft>()->EquipWeapons();
}

// The waiting crew are removed as well, since the stored build brings its own and they would
// appear twice.
void HomeScreenMenu::InitializeRaftBuild(int raftMat) {
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId)
    Vacate(*m_HomeScreenRaftBuildComponent->GetCrewSpawnPoint(crewId));
  DestroyRaft();
  // A second call in the same frame stops this routine through DestroyRaft, so only the last
  // material asked for is spawned.
  m_Respawn = StartRoutine(RespawnForEditing(raftMat));
}

Routine HomeScreenMenu::RespawnForEditing(int raftMat) {
  // By now the objects that the caller destroyed are gone, and the new raft does not meet them.
  co_await EndOfFrame();
  SelectBuild(raftMat);
  SpawnRaftHull(raftMat);
  SpawnRaftPieces(m_SpawnedRaftHull, kPlayerTeam);
  SpawnRaftCharacters(m_SpawnedRaftHull);
  ApplySkins(m_SpawnedRaftHull);
}

// The index goes to the loader first, because SelectedBuild answers for it. Material and size then
// come from the stored build, while m_RaftHolderIndex keeps the index that was asked for.
void HomeScreenMenu::SelectBuild(int raftMat) {
  Loader().m_SaveIndex = raftMat;
  const driftshot::RaftBuild build = Loader().SelectedBuild();
  m_RaftHolderIndex = raftMat;
  m_RaftMaterialIndex = build.material;
  m_RaftSizeIndex = build.size;
}

void HomeScreenMenu::SpawnRaftHullAtTransform(Ref<SceneObject> pivot) {
  Discard(m_SpawnedRaftHull);
  m_SpawnedRaftHull = SpawnAt(Loader().LoadRaftHull(), pivot, 1.f);
  m_SpawnedRaftHull->Get<Raft>()->HideUI();
}

// The index is not passed to the loader. It decides what the raft is saved under, while the hull
// follows the loader's selection.
void HomeScreenMenu::SpawnRaftHull(int raftMaterialIndex) {
  m_RaftMaterialIndex = raftMaterialIndex;
  ReplaceEditedHull(Loader().LoadRaftHull());
}

// Keeps the current material and changes the size alone. Whatever was aboard falls off and is not
// carried over.
void HomeScreenMenu::SpawnRaftHullSize(int sizeIndex) {
  m_RaftSizeIndex = sizeIndex;
  ReplaceEditedHull(Loader().LoadRaftHull(m_RaftMaterialIndex, m_RaftSizeIndex));
}

void HomeScreenMenu::ReplaceEditedHull(const Template& hull) {
  // The parts must be thrown off before the hull is discarded, or they would be destroyed with it.
  // With an empty stage this only closes the panel.
  CleandRaft();
  Discard(m_SpawnedRaftHull);
  const Builder sleeping = hull.Make().At(0.f, 0.f).Scale(kBuilderScale);
  // The size is read before spawning, because it picks the parent to spawn under. Small gives 0
  // and a value two above it gives 2.
  const int sizeIndex = static_cast<int>(sleeping.Get<Raft>()->raftSize) - static_cast<int>(Raft::RaftSize::Small);
  m_SpawnedRaftHull = sleeping.Spawn({.parent = m_HomeScreenRaftBuildComponent->GetRaftSpawnPoint(sizeIndex)});
}

void HomeScreenMenu::SpawnRaftPieces(Ref<SceneObject> hull, int teamIndex) { Loader().LoadRaftPieces(hull, teamIndex); }
void HomeScreenMenu::SpawnRaftCharacters(Ref<SceneObject> hull) { Loader().LoadRaftCharacters(hull); }

void HomeScreenMenu::ApplySkins(Ref<SceneObject> hull) {
  const auto raft = hull->Get<Raft>();
  for (int crewId = 0; raft && crewId < kRaftCrewSize; ++crewId) raft->ApplySkins(crewId);
  GameManager::Log("Done with applying skins");
}

// The respawn is stopped first, so it cannot refill the stage. The members are emptied as their
// objects go, which lets others test for a raft.
void HomeScreenMenu::DestroyRaft() {
  m_Respawn.Stop();
  Discard(std::exchange(m_SpawnedRaftHull, nullptr));
  Discard(std::exchange(m_SpawnedCharacterEdgePosition, nullptr));
}

void HomeScreenMenu::SpawnCharactersEdgePosition() {
  Discard(m_SpawnedCharacterEdgePosition);
  m_SpawnedCharacterEdgePosition = GameManager::Instance().Templates->_RaftBuildUI.CharactersEdgePosition.Instantiate();
  // The template needs a child for each crew id, in that order.
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId)
    m_CharPositions[crewId] = m_SpawnedCharacterEdgePosition->Child(crewId);
}

void HomeScreenMenu::CleandRaft() {
  // The parts are gathered first, because dropping them takes them out of the hull that is being
  // walked.
  std::vector<Ref<SceneObject>> parts;
  if (m_SpawnedRaftHull)
    m_SpawnedRaftHull->ForEachInChildren<Dragable>([&](Dragable& part) { parts.push_back(part.Object()); });
  DropRaftParts(parts);
  CloseCleandRaftPanel();
}

void HomeScreenMenu::OpenCleandRaftPanel() { _RaftBuild.CleanRaftPanel->SetActive(true); }
void HomeScreenMenu::CloseCleandRaftPanel() { _RaftBuild.CleanRaftPanel->SetActive(false); }

void HomeScreenMenu::DropRaftParts(const std::vector<Ref<SceneObject>>& parts) {
  for (const Ref<SceneObject>& part : parts) {
    const auto drag = part->Get<Dragable>();
    if (!drag) continue;
    drag->LeaveCells();
    // Destruction is delayed, so the part can be seen falling and its id can still be read below.
    drag->DestroSceneObject(kThrownOffLifetime);
    // Detached from the hull, the part outlives it when the hull is replaced.
    part->SetParent(nullptr);
    Scatter(*part);
    if (drag->IsCrew()) AddNewDragableCrewMember(drag->id);
  }
}

// The crew id picks both the spawn point and the equipped skin, and one without a skin entry
// throws.
void HomeScreenMenu::AddNewDragableCrewMember(int index) {
  const Ref<SceneObject> edgePosition = m_HomeScreenRaftBuildComponent->GetCrewSpawnPoint(index);
  Vacate(*edgePosition);
  const auto member = SpawnAt(GameManager::Instance().Templates->CrewMember, edgePosition, 1.f);
  member->Add<AutoScaler>(AutoScalerSettings{.ScaleSpeed = 8.f, .startScale = Vec3(0.5f), .endScale = Vec3(1.f)});
  // The id has to be set on the new member, since DropRaftParts reads it to bring the same one
  // back after a fall.
  member->Get<Dragable>()->id = index;
  member->Get<CrewMember>()->SetCharacterSprites(Locate::Player().UserVars.EquipedCharSkins.at(index));
}

void HomeScreenMenu::FinalizeRaftBuild() {
  GameManager::Log("Finalize Raft Build");
  // The stage is empty for a frame after the builder opens or changes its material.
  if (m_SpawnedRaftHull) SaveRaftBuild();
}

// Needs a raft on the stage. Both indices must describe that hull, which the spawning methods
// above see to.
void HomeScreenMenu::SaveRaftBuild() {
  Loader().SaveRaftBuild(m_SpawnedRaftHull, m_RaftMaterialIndex, m_RaftSizeIndex);
}

}  // namespace driftshot
