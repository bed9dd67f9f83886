#pragma once

#include "engine/scene/Behaviour.hpp"
#include "engine/ui/Pointer.hpp"

namespace driftshot {

class BoatSlot;
class Dragable;
class ObjectDrag;

/// Carries an icon from the raft builder's list to the raft, and puts there what the icon's `Dragable` stands for.
/// The list's cell calls the three steps; an icon that the pointer can reach takes them itself.
class UiDrag : public Component, public DragHandler {
 public:
  void OnMouseBeginDrag();
  void OnMouseDragging();
  /// A drop that the rules refuse changes nothing. The icon returns to its place in either case.
  void OnMouseEndDrag();

  /// The piece or sticker that a drop creates.
  Template itemTemplate;
  int ItemPrice = 0;

 private:
  void OnBeginDrag(const PointerEvent&) override { OnMouseBeginDrag(); }
  void OnDrag(const PointerEvent&) override { OnMouseDragging(); }
  void OnEndDrag(const PointerEvent&) override { OnMouseEndDrag(); }
  void OnDisable() override { HideTargets(); }

  void HideTargets();

  // The drop, for each kind of icon
  void PartType();
  void SizeType() const;
  void StickerType() const;
  void CharacterType();

  void AddRaftPiece(BoatSlot& cell);

  /// Where the icon was when the drag began.
  Ref<SceneObject> parent;
  Vec3 startPos{0.f};
  Ref<Dragable> m_Dragable;
  /// The cell that is coloured as the target.
  Ref<BoatSlot> m_CurrentSlot;
  Ref<ObjectDrag> m_ObjectDrag;
  /// Shows where to let go of a hull.
  Ref<SceneObject> m_DropZone;
};

}  // namespace driftshot
