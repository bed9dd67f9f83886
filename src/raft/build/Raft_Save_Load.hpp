#pragma once

#include <string>

#include "data/catalog/ItemKinds.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

class BoatSlot;

/// Saves and loads the player's rafts, one for each material. The game manager holds the one instance, which remembers
/// the build that is selected.
class Raft_Save_Load {
 public:
  using RaftMaterial = RaftPieceMaterial;

  void SetSaveIndex(RaftMaterial raftMat) { m_SaveIndex = static_cast<int>(raftMat); }

  /// Stores a build in the player's data, and makes it the raft in use. It reaches the device with the next save.
  void SaveRaftBuild(const RaftBuild& build);
  /// The same for what stands on a hull in the scene.
  void SaveRaftBuild(Ref<SceneObject> raft, int hullMat, int hullSize);

  /// The selected build, or that material's starter build if it cannot be read.
  RaftBuild SelectedBuild() const;

  /// The selected build, for putting its crew aboard; also tells the game manager their order. A build that is short
  /// of crew has them all placed anew, and is saved.
  RaftBuild SelectedBuildWithCrew();

  /// The hull of the selected build, or one of another material or size. Empty if there is no such hull.
  Template LoadRaftHull();
  Template LoadRaftHull(int materialIndex);
  Template LoadRaftHull(int materialIndex, int sizeIndex);

  // These put the selected build on a hull in the scene.

  /// The pieces, in the material of the hull that was loaded last, and their stickers.
  void LoadRaftPieces(Ref<SceneObject> raft, int teamIndex) const;
  /// The stickers that are stored for cell number `counter`.
  void LoadSticker(Ref<SceneObject> raft, Ref<BoatSlot> slot, int counter) const;
  /// The crew of `SelectedBuildWithCrew`.
  void LoadRaftCharacters(Ref<SceneObject> raft);
  /// The crew as other raft data has it, however few they are.
  void LoadRaftCharacters(Ref<SceneObject> raft, const RaftDataMap& raftData) const;
  /// Reads the build, and leaves the hull alone.
  RaftBuild LoadRaftBuild(Ref<SceneObject> /*raft*/) const { return SelectedBuild(); }

  /// The keys of the selected build. `index` is a cell, and `length` a side of its piece.
  std::string RaftBuildIndex() const { return Keys().Index(); }
  std::string RaftMaterialPath() const { return Keys().Material(); }
  std::string RaftSizePath() const { return Keys().Size(); }
  std::string RaftSlotStatePath(int index) const { return Keys().SlotState(index); }
  std::string RaftSlotTypePath(int index) const { return Keys().SlotType(index); }
  std::string RaftSlotTypeIDPath(int index) const { return Keys().SlotTypeID(index); }
  std::string RaftStickerStatePath(int index, int length) const { return Keys().StickerState(index, length); }
  std::string RaftStickerIDPath(int index, int length) const { return Keys().StickerID(index, length); }
  std::string RaftStickerXPath(int index, int length) const { return Keys().StickerX(index, length); }
  std::string RaftStickerYPath(int index, int length) const { return Keys().StickerY(index, length); }

  /// The material of the selected build.
  int m_SaveIndex = 0;
  /// Those of the hull that was loaded last.
  int m_RaftMaterial = 0;
  int m_RaftSize = 0;

 private:
  RaftBuildKeys Keys() const { return {m_SaveIndex}; }
};

}  // namespace driftshot
