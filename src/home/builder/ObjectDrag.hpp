#pragma once

#include <array>

#include "core/Layers.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class BoatSlot;
class Body;
class Dragable;

/// Picks up, carries and drops what is already in the raft builder: pieces, stickers and crew. It sits on the builder's
/// panel and polls the pointer. What it carries keeps its cells until it is dropped.
class ObjectDrag : public Component {
 public:
  /// Whether pieces or stickers can be picked up. Crew always can.
  void SetCurrentDragableMask(bool pieceMode);

  Ref<Dragable> Carried() const { return _drag; }
  /// Puts back whatever is being carried.
  void CancelDrag();

  /// Moves the colouring from the cell `coloured` to `target`, where it says whether `dragged` may go there.
  void ColourTarget(Ref<BoatSlot>& coloured, Ref<BoatSlot> target, Ref<Dragable> dragged) const;
  void ClearTarget(Ref<BoatSlot>& coloured) const { ColourTarget(coloured, nullptr, nullptr); }

  /// Knocks a crew member out of the cell where a piece is about to go.
  static void DropCharacter(BoatSlot& cell, SceneObject& member);
  static void DropForce(Body& body);

  // Set by the scene

  /// A cell's marker: plain, as a good target and as a bad one.
  std::array<Sprite, 3> SlotSpritesList;
  /// Hidden from the start: a piece is got rid of by dropping it beside the raft.
  Ref<SceneObject> SellIcon;
  Ref<SceneObject> DeleteIcon;
  float DistanceFromDeleteIcon = 0.f;

 private:
  static constexpr LayerMask m_RaftPieceDragableMask{Layers::Raft, Layers::Character};
  static constexpr LayerMask m_RaftStickerDragableMask{Layers::RaftSticker, Layers::Character};

  void OnStart() override;
  void OnDisable() override { CancelDrag(); }
  void Update() override;

  void OnMousePointDown();
  void OnMousePointDrag();
  void OnMousePointUp();

  void PickUpCrew();
  void PickUpSticker();
  void RaycastBoatSlotState();
  void ShowDestroyIcon();
  void HideDestroyIcon();
  void LetGo();

  void HandlePiece(Ref<BoatSlot> cell);
  void ChangeSlot(BoatSlot& cell);
  void ResetPartPosition();
  void DropPart();

  void RaftStickerPlacement();
  void ResetStickerPosition();
  void DropSticker();

  void HandleCharacter(Ref<BoatSlot> cell);
  void ChangeCharacterSlot(BoatSlot& cell);
  void ResetCharacterPosition();

  Ref<Dragable> _drag;
  /// Where the piece that is being carried rests in its base cell.
  Vec3 _dragExtraPos{0.f};
  bool m_RaftPieceMode = true;
  LayerMask m_CurrentDragableMaskLayer = m_RaftPieceDragableMask;
  /// The cell that is coloured as the target.
  Ref<BoatSlot> m_CurrentSlot;
  /// Only while it is shown.
  Ref<SceneObject> m_DetroyIcon;
  /// Where on which piece the sticker that is being carried was.
  Vec3 m_StickerOriginPos{0.f};
  Ref<Dragable> m_StickerOriginParentDragable;
};

}  // namespace driftshot
