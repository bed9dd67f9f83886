#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class Button;
class Image;
class Label;

/// One item's cell.
class InventoryItemRowCellView : public Component {
 public:
  Ref<Image> ItemIcon;
  Ref<Label> ItemAmountText;
  Ref<SceneObject> EmptyIcon;
  Ref<Button> ItemSelectButton;
};

}  // namespace driftshot
