#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;

/// One of a loot box's prizes.
class LootboxSlot : public Component {
 public:
  /// With a key, the title is the translated name of the item with that id.
  void InitSlot(std::string_view title, std::string_view amount, Sprite icon, std::string_view locaKey);

  Ref<Label> Title;
  Ref<Label> Amount;
  Ref<Image> Icon;
  /// Shows one of the `Faces`, always the same one for the same prize, so that a spinning strip is colourful.
  Ref<Image> Face;
  std::vector<Sprite> Faces;
};

}  // namespace driftshot
