#pragma once

#include "core/menus/PopUp.hpp"

namespace driftshot {

/// The missions.
class MissionsHomeMessage : public PopUp {
 public:
  void Show(Action) override {}
  void SetData() {}
};

}  // namespace driftshot
