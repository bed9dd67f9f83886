#pragma once

#include "core/menus/MenuComponent.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

/// The two captains' cards and the turn clock.
class InGameTopBarComponent : public MenuComponent {
 public:
  explicit InGameTopBarComponent(Menu& menu) : MenuComponent(menu, "InGameTopBarComponent") {}

  void SetRandomAiInfos() {}
  void ShowEmojiUI(Sprite, float, int) {}
};

}  // namespace driftshot
