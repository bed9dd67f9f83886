#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.hpp"
#include "raft/grid/RaftPartsValues.hpp"

namespace driftshot {

class BoatSlot;

/// Says what a thing that can be moved in the raft builder is: a piece, a sticker, a crew member or a list icon.
class Dragable : public Component {
 public:
  /// The numbers are stored in saved rafts.
  enum class DragableType { RaftPiece, RaftSize, Sticker, Character };

  struct Settings {
    DragableType type = DragableType::RaftPiece;
    int id = 0;
    std::string itemId;
  };

  /// No sticker, or no free side.
  static constexpr int kNone = -1;

  Dragable() = default;
  explicit Dragable(const Settings& settings)
      : DragableTypeOf(settings.type), id(settings.id), ItemID(settings.itemId) {}

  bool IsCrew() const { return DragableTypeOf == DragableType::Character; }
  /// A piece of one of the known shapes.
  bool IsPiece() const { return DragableTypeOf == DragableType::RaftPiece && IsPieceType(id); }
  /// The room that it takes. Anything but a piece takes one cell and carries nothing.
  PieceShape Shape() const { return IsPiece() ? kPieceShapes[id] : PieceShape{}; }

  /// The cell that it is a child of, if any.
  Ref<BoatSlot> BaseCell() const;
  /// Frees every cell that it takes. It stays a child of its base cell, and nothing settles.
  void LeaveCells();

  Vec2 PartPosition(int material, int typeId) const { return raftPartsValues.Get_PartPostion(material, typeId); }
  /// A piece's scale while it is dragged.
  Vec3 PartPieceScale() const { return raftPartsValues.Get_PartScale(id); }
  void UpdateMovement(float x, float y, float z) { Object().SetPosition(Vec3(x, y, z)); }
  void ChangeParent(Ref<SceneObject> parent) { Object().SetParent(parent); }

  // A piece's two stickers

  void AddSticker(Ref<SceneObject> sticker, int side) { stickersObj.at(side) = sticker; }
  /// Forgets a sticker, on whichever side it is.
  void CleanStickerObj(Ref<SceneObject> sticker);
  /// The first free side.
  int GetStickerIndex() const;
  int GetStickerID(int side) const;
  /// Relative to the piece; zero for an empty side.
  Vec3 GetStickerPosition(int side) const;
  /// Lets the stickers flutter off by themselves.
  void DropStickers();

  /// Tells the raft builder that this is leaving the raft, and destroys it after the delay.
  void DestroSceneObject(float delay);

  DragableType DragableTypeOf = DragableType::RaftPiece;
  /// The piece type id, the hull's size index, the sticker's place in its list or the crew id.
  int id = 0;
  RaftPartsValues raftPartsValues;
  std::array<Ref<SceneObject>, 2> stickersObj;
  /// The catalog's id.
  std::string ItemID;
  int ItemPrice = 0;
};

}  // namespace driftshot
