/*
 * Switches a slot between its empty and equipped looks and marks it as selected. The look is also
 * kept in m_EmptyState, which OnSelected reads to decide whether the empty picture may be hidden.
 */
#include "home/arsenal/EquipedUiItem.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "tutorial/badges/Highlights.hpp"

namespace driftshot {

void EquipedUiItem::OnSelected() {
  Selected->SetActive(true);
  // A slot whose item is used up keeps looking empty, and does not turn into a hole.
  if (EmptyState && !m_EmptyState) EmptyState->SetActive(false);
  // The highlight is optional here, as a crew member's slot has none.
  if (Highlightitem) Highlightitem->OnClicked(false);
}

void EquipedUiItem::OnUnSelected() { Selected->SetActive(false); }

void EquipedUiItem::SetEmptyState() {
  // Leaves the button as it was, so a used-up item can still be tapped.
  m_EmptyState = true;
  EmptyState->SetActive(true);
  EquipedState->SetActive(false);
}

void EquipedUiItem::SetEquipedState(const Sprite& itemIcon, int itemAmount, ClickAction action) {
  ShowItem(itemIcon, std::to_string(itemAmount));
  // The action is only stored here, not bound to the button.
  m_OnClickAction = std::move(action);
}

void EquipedUiItem::ShowItem(const Sprite& itemIcon, std::string_view amount) {
  m_EmptyState = false;
  EmptyState->SetActive(false);
  EquipedState->SetActive(true);
  ItemIcomImg->SetSprite(itemIcon);
  ItemAmountTxt->SetText(amount);
  EquipedItemBtn->SetEnabled(true);
}

void EquipedUiItem::SetNotification(std::string ID) { Highlightitem->SetData(std::move(ID)); }

}  // namespace driftshot
