#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class Label;

/// The bubble in which a boss taunts the player.
class TrashTalkPopUp : public Component {
 public:
  /// Pops it open.
  void Init(int BossLevel);

  Ref<Label> Text;
};

}  // namespace driftshot
