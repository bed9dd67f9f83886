#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

/// The lessons that are given during a battle.
class TutorialSequenceHelper : public Component {
 public:
  void ShowTutorialMoveCharacter() {}
  void ShowTutorialTeamAttackPt1() {}
  void ShowTutorialTeamAttackPt2() {}
};

}  // namespace driftshot
