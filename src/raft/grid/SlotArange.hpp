#pragma once

#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class BoatSlot;
class Body;
class Dragable;

/// One column of a hull's grid. In the raft builder it settles cell by cell; in a battle physics does that instead.
class SlotArange : public Component {
 public:
  /// Lets whatever has nothing under it sink, and throws off what would land on a head or a slope.
  void ArangeSlots();

  /// Throws off everything from that row up that has nothing, or a crew member, under it.
  void DropAllPartsFromRow(int startIndex);
  /// Throws off the piece that covers row `i`, unless that is only its overhang.
  void DropPiece(Dragable& drag, int i);
  static void DropCrewMember(Dragable& drag);
  // For a piece of one cell, of two, and for an L.
  static void DropPart(Dragable& drag);
  static void DropPart_1x2(Dragable& drag) { DropPart(drag); }
  static void DropPart_1x2_L(Dragable& drag) { DropPart(drag); }
  static void DropForce(Body& body);

  int GetSlotsSize() const { return static_cast<int>(slots.size()); }
  Ref<BoatSlot> GetSlot(int index) const { return slots.at(index); }
  const std::vector<Ref<BoatSlot>>& GetSlots() const { return slots; }
  /// The bottom cell's place in the world.
  Vec2 GetFirstSlotPosition() const;

  int GetCharactersCounter() const;
  /// How many cells hold a crew member, or could.
  int GetFreeSlotsCounter() const;

  /// From the bottom up.
  std::vector<Ref<BoatSlot>> slots;
  Ref<SlotArange> leftSlots;
  Ref<SlotArange> rightSlots;
  /// A development switch: settles the column in the next frame.
  bool ArangeSlotsDebug = false;

 private:
  void OnCreate() override;
  void Update() override;

  void ClearAbove(const Dragable& occupant, int row);
  void SinkInto(int row);
};

}  // namespace driftshot
