#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

/// A weapon in the arsenal's list.
class WeaponElement : public Component {
 public:
  void IsFocused(bool focused) { m_Focused = focused; }

 private:
  bool m_Focused = false;
};

}  // namespace driftshot
