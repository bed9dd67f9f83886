/*
 * Fills a grid cell from an item's record and answers taps on it. SetData ties the cell to a
 * record, works out its look from the equipped count and the player's level, and passes that look
 * to Show, which draws the icon, the lock and the foot. The drag methods of the same class use the
 * record, kind and action stored here. Cells are refilled with other records, so Show sets both
 * states of each widget that it switches.
 */
#include "home/arsenal/InventoryItemRowCellView.hpp"

#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/MenuComponent.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/arsenal/InventoryRules.hpp"
#include "tutorial/badges/Highlights.hpp"

namespace driftshot {
namespace {

constexpr Color kLockedBackground{0.5f, 0.5f, 0.5f, 1.f};

}  // namespace

void InventoryItemRowCellView::SetData(int dataIndex, std::shared_ptr<InventoryItemData> data,
                                       InventorySelectedDelegate onSelected, CellAction action) {
  // Records are shared and may outlive their place in this cell, so the cell stops listening to
  // the old one before taking the next.
  if (m_Data) m_Data->SelectedChanged.RemoveAll(this);
  DataIndex = dataIndex;
  m_Data = std::move(data);
  selected = std::move(onSelected);
  m_ActionCall = std::move(action);
  container->SetActive(m_Data != nullptr);
  // An empty cell is hidden and keeps no record, which also makes the drag methods return at once.
  if (!m_Data) return;

  container->SetName(m_Data->ItemID);
  m_CurrentItemType = m_Data->ItemType;
  m_Data->SelectedChanged.Add(this, &InventoryItemRowCellView::SelectedChanged);
  if (m_HighlightItem) m_HighlightItem->SetData(m_Data->ItemID);
  if (m_ActionCall) MenuComponent::SetMethod(ItemSelectButton, {this, &InventoryItemRowCellView::OnTapped});

  const int equipped = HomeScreenMenu::Current().ReturnLocalEquipedItemAmount(m_Data->ItemID);
  Show(CellLookOf(*m_Data, equipped, Locate::Player().PlayerLvl()));
}

void InventoryItemRowCellView::Show(const CellLook& look) {
  const bool locked = look.IsLocked();
  // The default material has no grey and a white tint, which wipes the locked look left by an
  // earlier record.
  const IconMaterial material = locked ? LockedMat : IconMaterial{};
  ItemIcon->SetSprite(m_Data->Icon());
  ItemIcon->SetGreyscale(material.greyscale);
  ItemIcon->SetColor(material.tint);
  BackGroundImage->SetColor(locked ? kLockedBackground : GeneralColor);
  LockedItemIcon->SetActive(locked);

  const bool showsBall = m_CurrentItemType == ItemType::Weapon && !locked;
  WeaponTypeIcon->Object().SetActive(showsBall);
  if (showsBall) WeaponTypeIcon->SetSprite(BallOf(GameServiceController::ReturnWeaponType(m_Data->ItemID)));

  const bool showsPrice = look.foot == CellLook::Foot::Price;
  // Price and amount share the foot, so exactly one of them is visible. The parent is switched
  // because it is the whole price area.
  ItemPriceText->Object().Parent()->SetActive(showsPrice);
  ItemPriceText->SetText(std::to_string(m_Data->Price));
  ItemPriceIcon->SetSprite(GameTools::LoadCurrencySprite(m_Data->CurrencyType));
  ItemAmountText->Object().SetActive(!showsPrice);
  WriteFoot(look);
}

// A count of 3 reads "x 3", and a level of 7 falls back to "LEVEL 7" in English. The price look
// ends in the default, which empties the label that Show has hidden.
void InventoryItemRowCellView::WriteFoot(const CellLook& look) {
  using enum CellLook::Foot;
  switch (look.foot) {
    case Count: return ItemAmountText->SetText(fmt::format("x {}", look.number));
    case Owned: return LocaleManager::SetLocaText(ItemAmountText, "GENERAL_Owned", "Owned");
    case Level: return LocaleManager::SetLocaText(ItemAmountText, "ARSENAL_Level", "LEVEL {0}", {look.number});
    case TechTree: {
      const std::string name = LocaleManager::GetLocaString("ARSENAL_TechTree", "Tech Tree");
      return ItemAmountText->SetText(
          m_CurrentItemType == ItemType::Weapon ? fmt::format("<color=orange>{}</color>", name) : name);
    }
    default: return ItemAmountText->SetText("");
  }
}

void InventoryItemRowCellView::OnTapped() {
  RaiseCue(ItemSelectButton, Cues::OnButtonPressed);
  ClearBadge();
  // Copies, because the action may reload the grid and so refill this cell.
  CellAction{m_ActionCall}(*std::shared_ptr(m_Data), DataIndex);
}

void InventoryItemRowCellView::ClearBadge() {
  if (m_HighlightItem) m_HighlightItem->OnClicked(false);
}

void InventoryItemRowCellView::OnSelected() {
  if (selected) selected(this);
}

// Names the raft kinds, so a new ItemType counts as arsenal here, while HandOver would send its
// drags to the raft builder's list. A new kind has to be considered in both places.
bool InventoryItemRowCellView::IsArsenal(ItemType type) {
  return type != ItemType::RaftPiece && type != ItemType::RaftHull && type != ItemType::Stickers;
}

}  // namespace driftshot
