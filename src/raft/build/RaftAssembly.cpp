/*
 * Carries a build into the scene and reads one back. A hull is spawned first, then pieces with
 * their stickers and the crew are put on its cells, matched to the build's cells by index. Reading
 * back walks the same cells in the same order, so that an index means the same cell both ways. The
 * picture for a window runs the whole chain, then changes the layers and physics of what it made.
 */
#include "raft/build/RaftAssembly.hpp"

#include <algorithm>

#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

using Occupant = RaftBuild::Occupant;

constexpr int kPictureOrder = 1;
constexpr int kPictureCrewLift = 20;

/// Visits the hull's cell, the build's cell and their index, wherever the build has that kind of occupant.
void ForEachHolding(const Raft& hull, const RaftBuild& build, Occupant occupant, auto visit) {
  // Stops at the shorter of the two lists, so a build with more or fewer cells than the hull fills
  // just the cells they share.
  const std::vector<Ref<BoatSlot>> slots = hull.Cells();
  for (int i = 0; i < std::min(std::ssize(slots), std::ssize(build.cells)); ++i) {
    if (build.cells[i].occupant == occupant) visit(slots[i], build.cells[i], i);
  }
}

// A crew member is stored by id alone; a piece also keeps each side's sticker with its local x and
// y. Sides without a sticker stay unset.
RaftBuild::Cell CellOf(const Dragable& occupant) {
  if (occupant.IsCrew()) return {Occupant::Crew, occupant.id};
  RaftBuild::Cell cell{Occupant::Piece, occupant.id};
  for (int side = 0; side < std::ssize(cell.stickers); ++side) {
    const int id = occupant.GetStickerID(side);
    const Vec3 position = occupant.GetStickerPosition(side);
    if (id != Dragable::kNone) cell.stickers[side] = {id, position.x, position.y};
  }
  return cell;
}

void DrawWithInterface(const Raft& hull) {
  hull.Object().ForEachInChildren<Raft>(
      [](const Raft& part) {
        // Hulls and pieces both carry a `Raft`, so this walk reaches them; stickers and crew need
        // the loops below.
        part.ReturnRaftSpriteRenderer()->SetSortingLayer(SortingLayers::Ui);
        part.ReturnRaftSpriteRenderer()->SetSortingOrder(kPictureOrder);
      },
      Inactive::Include);
  for (const Ref<SceneObject>& sticker : hull.ReturnRaftStickers()) {
    sticker->Get<SpriteRenderer>()->SetSortingLayer(SortingLayers::Ui);
  }
  // The crew list can have empty places.
  for (const Ref<SceneObject>& member : hull.ReturnCrewMembers()) {
    if (member) member->Get<CrewMember>()->SetSpriteLayer(kPictureCrewLift, SortingLayers::Ui);
  }
}

/// A window opens over the scene, whose own raft and crew must not bump into the picture.
void TakeOutOfPhysics(const SceneObject& root) {
  root.ForEachInChildren<Collider>([](Collider& collider) { collider.SetEnabled(false); }, Inactive::Include);
  root.ForEachInChildren<Body>([](Body& body) { body.SetSimulated(false); }, Inactive::Include);
}

}  // namespace

Ref<Raft> SpawnHull(const RaftBuild& build, Ref<SceneObject> parent) {
  const Template hull = GameManager::Instance().Templates->GetRaftHullBySize(build.material, build.size);
  return hull.Instantiate({.parent = parent})->Get<Raft>();
}

void PlacePieces(Raft& hull, const RaftBuild& build, int teamIndex) {
  ForEachHolding(hull, build, Occupant::Piece, [&](Ref<BoatSlot> slot, const RaftBuild::Cell& cell, int index) {
    // The index goes along with the slot, and the stickers follow once the piece is there to take
    // them.
    hull.AddRaftPiece(slot, build.material, index, cell.id, teamIndex);
    PlaceStickers(hull, slot, cell);
  });
}

void PlaceStickers(Raft& hull, Ref<BoatSlot> slot, const RaftBuild::Cell& cell) {
  for (int side = 0; side < std::ssize(cell.stickers); ++side) {
    if (const auto& sticker = cell.stickers[side])
      hull.AddRaftStickers(slot, side, sticker->id, sticker->x, sticker->y);
  }
}

void PlaceCrew(Raft& hull, const RaftBuild& build) {
  ForEachHolding(hull, build, Occupant::Crew,
                 [&](Ref<BoatSlot> slot, const RaftBuild::Cell& cell, int) { hull.AddCrewMember(slot, cell.id); });
}

RaftBuild BuildStandingOn(const Raft& hull, int material, int size) {
  RaftBuild build{material, size};
  for (const Ref<BoatSlot>& slot : hull.Cells()) {
    const Ref<Dragable> occupant = slot->Occupant();
    // A tall piece or an L is the occupant of several cells. It is written at its base alone, and
    // its other cells are stored as empty; otherwise loading would place it once for each cell.
    build.cells.push_back(occupant && occupant->BaseCell() == slot ? CellOf(*occupant) : RaftBuild::Cell{});
  }
  return build;
}

// Falls back on the material's starter build if the captain's raft cannot be read.
Ref<Raft> SpawnRaftPicture(const UserData& captain, Ref<SceneObject> pivot, float scale) {
  const RaftBuild build = BuildOrStarter(captain.RaftData, captain.CurrentRaftType);
  const Ref<Raft> hull = SpawnHull(build, pivot);
  hull->Object().SetLocalScale(scale);
  hull->HideUI();
  PlacePieces(*hull, build, 0);
  PlaceCrew(*hull, build);
  // The skins go on crew members, so this follows `PlaceCrew`.
  for (int id = 0; id < kRaftCrewSize; ++id) hull->ApplySkins(id, captain.EquipedCharSkins);
  // This and the next call change what is on the hull at that moment, so anything added later
  // would keep its scene layer and its colliders.
  DrawWithInterface(*hull);
  TakeOutOfPhysics(hull->Object());
  return hull;
}

}  // namespace driftshot
