#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;

/// One of a loot box's prizes.
class LootboxSlot : public Component {
 public:
  Ref<Label> Title;
  Ref<Label> Amount;
  Ref<Image> Icon;
};

}  // namespace driftshot
