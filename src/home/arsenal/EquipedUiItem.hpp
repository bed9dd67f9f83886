#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "home/arsenal/InventoryItemData.hpp"

namespace driftshot {

class Button;
class HighlightItem;
class Image;
class Label;

/// A slot that a dragged item can be dropped on. Its object also has a collider, by which a drag finds it, and a
/// `RectTransformScaler`.
class EquipedUiItem : public Component {
 public:
  using ClickAction = std::function<void(const InventoryItemData&)>;

  void OnSelected();
  void OnUnSelected();
  void SetEmptyState();
  void SetEquipedState(const Sprite& itemIcon, int itemAmount, ClickAction action);
  /// Gives it the equipped look, and lets it be tapped.
  void ShowItem(const Sprite& itemIcon, std::string_view amount);
  void SetNotification(std::string ID);
  /// The panel binds a slot's button, so there is nothing to set up.
  void InitialiseEquipSlot(const ClickAction&) {}

  // Set by the template. A crew member's slot has only the frame and the button.
  Ref<SceneObject> EmptyState;
  Ref<SceneObject> EquipedState;
  Ref<SceneObject> Selected;
  Ref<Image> ItemIcomImg;
  Ref<Label> ItemAmountTxt;
  Ref<Button> EquipedItemBtn;
  Ref<HighlightItem> Highlightitem;

  /// Its place in the player's list of equipment.
  int slotIndex = 0;
  ClickAction m_OnClickAction;
  bool m_EmptyState = false;
};

}  // namespace driftshot
