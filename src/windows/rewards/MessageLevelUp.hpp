#pragma once

#include "core/menus/PopUp.hpp"

namespace driftshot {

/// Congratulates the player on a new level.
class MessageLevelUp : public PopUp {
 public:
  void Show(Action) override {}
  void SetData(float /*delay*/) {}
};

}  // namespace driftshot
