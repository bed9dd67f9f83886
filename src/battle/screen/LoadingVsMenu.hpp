#pragma once

#include "core/menus/Menu.hpp"

namespace driftshot {

/// The loading screen that shows both teams.
class LoadingVsMenu : public Menu {
 public:
  void SetRandomAiInfos() {}
};

}  // namespace driftshot
