#pragma once

#include <memory>
#include "core/menus/Menu.hpp"

namespace driftshot {

class InGameTopBarComponent;

/// The battle's screen.
class InGameMenu : public Menu {
 public:
  std::shared_ptr<InGameTopBarComponent> m_InGameTopBarComponent;
};

}  // namespace driftshot
