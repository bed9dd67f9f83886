#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

/// Tells the player, at home and once for each spell of trouble, that progress is not reaching the disk.
class SaveWarning : public Component {
 private:
  void Update() override;

  float m_SecondsFailing = 0.f;
  bool m_HasTold = false;
};

}  // namespace driftshot
