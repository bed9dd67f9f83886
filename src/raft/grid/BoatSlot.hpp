#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/scene/Behaviour.hpp"
#include "raft/grid/PlacementRules.hpp"

namespace driftshot {

class Dragable;
class SlotArange;

/// One cell of a hull's grid. The piece that has its base here, or the crew member who stands here, is its child.
class BoatSlot : public Component {
 public:
  Ref<SlotArange> GetSlotArange() const { return slotArange; }
  /// Settles its column.
  void ArangeSlots() const;
  /// Shows it as a good or a bad target, or plainly again.
  void ChangeSlotSprite(Sprite sprite);

  /// The drag object of what is here.
  Ref<Dragable> Occupant() const;
  /// Where the overhang of an L that is based here goes; empty at the grid's edge.
  Ref<BoatSlot> OverhangSlot() const { return upSlot ? upSlot->rightSlot : nullptr; }
  /// What the placement rules need to know of this cell, while `dragged` is being moved.
  Surroundings SurroundingsFor(Ref<Dragable> dragged = {}) const;

  /// Moves a piece or a crew member here: frees its old cells, stands it upright at full size, and takes every cell
  /// that its shape needs. Nothing settles.
  void Take(Dragable& occupant);
  void Empty() { Hold(nullptr, false); }

  /// The piece that covers it, or the crew member.
  Ref<SceneObject> partInSlot;
  /// That piece is an L, whose base is in the column to the left.
  bool extrudedPart = false;
  Ref<SlotArange> slotArange;
  Ref<BoatSlot> upSlot;
  Ref<BoatSlot> rightSlot;
  Ref<BoatSlot> downSlot;
  Ref<BoatSlot> leftSlot;

 private:
  void OnCreate() override;
  void Hold(Ref<SceneObject> occupant, bool isOverhang);

  Sprite m_PlainMarker;
  int m_PlainOrder = 0;
};

/// Whether something that falls from this cell would come to rest within four cells.
bool CheckAutoDrop_1x1(Ref<BoatSlot> cell);

}  // namespace driftshot
