#pragma once

#include <vector>

#include "crew/CrewMember.hpp"

namespace driftshot {

/// Sits on a hull, and finds its crew's ways across the cells as they are at that moment.
class PathFinding : public Component {
 public:
  /// Writes the way into the member's `m_NodePath`. When there is none it leaves that as it is.
  void CalculatePath(Ref<CrewMember> crewMember, Vec2 startPosition, Vec2 endPosition, CrewMember::WalkType walkType);

  /// Its children are the columns from left to right, and theirs the cells from the bottom up.
  Ref<SceneObject> SlotsParent;

 private:
  struct ParentSlot {
    std::vector<Ref<SceneObject>> slots;
  };

  void GetSlotsTransforms();
  void FindWalkablePosition(CrewMember::WalkType walkType);
  void PathCompleted(std::vector<Vec2> path);

  Vec2 CharacterPosition{0.f};
  Vec2 TargetPosition{0.f};
  Ref<CrewMember> CharacterSC;
  std::vector<ParentSlot> _ParentSlot;
};

}  // namespace driftshot
