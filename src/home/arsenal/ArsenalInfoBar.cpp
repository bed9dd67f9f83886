// The bar that describes the chosen item of the arsenal, and sells it.

#include <algorithm>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "home/arsenal/ArsenalNames.hpp"
#include "home/arsenal/HomeScreenArsenalDressRoomComponent.hpp"
#include "home/arsenal/InfoUI.hpp"
#include "home/arsenal/InventoryScrollerController.hpp"

namespace driftshot {
namespace {

/// One for each of the crew.
constexpr int kMostCopies = 3;
// Limits a single purchase, not the number owned: for boosters IncreasePurchaseAmount does not
// subtract what the player already has.
constexpr int kMostBoostersAtOnce = 50;
constexpr Color kTooDear{1.f, 0.f, 0.f, 1.f};

// A price of 0 means that the item is not sold. With 2 copies owned another can be bought, with 3
// none.
bool IsCopyForSale(const InventoryItemData& item) {
  return item.ItemIsUnlocked && item.Price > 0 && item.ItemAmount < kMostCopies;
}

// The requirement is inclusive: level 5 is enough for an item that asks for 5.
bool IsWithinLevel(const InventoryItemData& item) { return Locate::Player().PlayerLvl() >= item.LevelRequirement; }

// Only a shield has the weapon's type in its key, between the prefix and the ability, so its text
// can differ from one weapon type to another.
std::string AbilityKeyOf(const WeaponSkin& weapon) {
  if (weapon.Ability != WeaponAbility::Shield) return fmt::format("WeaponAbility_{}", EnumName(weapon.Ability));
  return fmt::format("WeaponAbility_{}_{}", EnumName(weapon.Type), EnumName(weapon.Ability));
}

}  // namespace

// Has to run before an item is chosen, since the methods below use these references unchecked. The
// bar and the cost panel stay hidden until then.
void HomeScreenArsenalDressRoomComponent::BindInfoBar() {
  m_ArsenalItemInfo = Find(ArsenalNames::kArsenalItemInfo);
  m_ItemDisplayName = Find<Label>(ArsenalNames::kItemDisplayName);
  m_ItemExtraDescription = Find<Label>(ArsenalNames::kItemExtraDescription);
  m_ItemDescriptionImage = Find<Image>(ArsenalNames::kItemDescriptionImage);
  m_InfoButton = Find<Button>(ArsenalNames::kInfoButton);
  m_Owned = Find(ArsenalNames::kOwned);
  m_LevelNote = Find(ArsenalNames::kLevelNote);

  m_CostPanel = Find(ArsenalNames::kCostPanel);
  m_CostValueText = Find<Label>(ArsenalNames::kCostValueText);
  m_CurrencyIcon = Find<Image>(ArsenalNames::kCurrencyIcon);
  m_SetAmountBar = Find(ArsenalNames::kSetAmountBar);
  m_AmountText = Find<Label>(ArsenalNames::kAmountText);
  m_DecreaseAmountBtn = BindButton(ArsenalNames::kDecreaseAmountBtn, {this, &Self::DecreasePurchaseAmount});
  m_IncreaseAmountBtn = BindButton(ArsenalNames::kIncreaseAmountBtn, {this, &Self::IncreasePurchaseAmount});
  m_BuyItemButton = BindButton(ArsenalNames::kBuyItemButton, {this, [this] { BuySelectedItem(); }});
  m_ItemDetonationButton = BindButton(ArsenalNames::kItemDetonationButton, {this, &Self::DetonateSelectedItem});

  m_ArsenalItemInfo->SetActive(false);
  m_CostPanel->SetActive(false);
}

// Puts an item in the bar in three steps: what all kinds share, then the Offer method for the
// current tab's kind, then the level note. PurchaseSuccess comes through here again to refresh the
// bar.
void HomeScreenArsenalDressRoomComponent::InitializeArsenalItemInfoBar(const InventoryItemData& data, int index) {
  UnSelectedEquipedEmojies();
  UnSelectedEquipedBoosters();
  // Stored before the rest, because SetPurchaseAmount and the Offer methods read
  // m_SelectedItemData and not `data`.
  m_SelectedItemData = data;
  m_SelectedItemIndex = index;

  m_ItemDisplayName->Object().SetActive(true);
  LocaleManager::SetLocaGlobal(m_ItemDisplayName, data.ItemID, data.NameID);
  m_ItemExtraDescription->Object().SetActive(false);
  m_ItemDescriptionImage->SetSprite(data.Icon());
  m_CurrencyIcon->SetSprite(GameTools::LoadCurrencySprite(data.CurrencyType));
  m_Owned->SetActive(false);
  m_CostPanel->SetActive(true);
  // Each choice starts again from one piece, which also sets the cost and the buy button for the
  // new item's price.
  SetPurchaseAmount(1);

  // Comes after the shared settings because the branches override them: OfferEmoji, for one, hides
  // the name and may bring m_Owned back.
  switch (m_ArsenalItemType) {
    case ItemType::Weapon: OfferWeapon(); break;
    case ItemType::Booster: OfferBooster(); break;
    case ItemType::Skin: OfferSkin(); break;
    default: OfferEmoji(); break;
  }
  // Has to follow the switch, since it reads whether m_Owned has been turned on.
  ShowLevelNote();
  ShowArsenalInfoPanel(true);
}

void HomeScreenArsenalDressRoomComponent::OfferWeapon() {
  const InventoryItemData& weapon = m_SelectedItemData;
  ShowOffer(IsCopyForSale(weapon));
  // These show their price, though they cannot be bought.
  if (!weapon.ItemIsUnlocked && (IsWithinLevel(weapon) || weapon.ItemAmount > 0))
    m_CostPanel->Parent()->SetActive(true);
  // Also sets m_WeaponType, which the info button's action reads when it is pressed.
  DescribeWeapon();
  SetInfoButton(true, [this] { InfoUI::instance()->ShowWeaponINFO(m_WeaponType, [this] { BindBackKey(); }); });
}

// Expects the chosen item to be a weapon, since its skin is looked up by ItemID and read at once.
void HomeScreenArsenalDressRoomComponent::DescribeWeapon() {
  const auto weapon = Locate::Services().GetWeaponSkingWithID(m_SelectedItemData.ItemID);
  m_WeaponType = weapon->Type;
  m_ItemExtraDescription->Object().SetActive(true);
  // The label is reused from item to item, so a weapon without a special ability has to clear the
  // text of the one before.
  if (weapon->Ability == WeaponAbility::Normal) return m_ItemExtraDescription->SetText("");
  LocaleManager::SetLocaGlobal(m_ItemExtraDescription, AbilityKeyOf(*weapon), "");
}

// Boosters have no limit on how many are owned, so the offer does not depend on ItemAmount. For a
// locked one the cost panel is hidden again.
void HomeScreenArsenalDressRoomComponent::OfferBooster() {
  ShowOffer(true);
  m_CostPanel->SetActive(m_SelectedItemData.ItemIsUnlocked);
  SetInfoButton(true,
                [this] { InfoUI::instance()->ShowBoosterINFO(m_SelectedItemData.ItemID, [this] { BindBackKey(); }); });
}

void HomeScreenArsenalDressRoomComponent::OfferSkin() {
  ShowOffer(IsCopyForSale(m_SelectedItemData));
  SetInfoButton(false, {});
}

// An emoji is owned or not, never in several copies, so m_Owned takes the place of an offer for
// more.
void HomeScreenArsenalDressRoomComponent::OfferEmoji() {
  const InventoryItemData& emoji = m_SelectedItemData;
  m_ItemDisplayName->Object().SetActive(false);
  ShowOffer(emoji.ItemIsUnlocked && !emoji.isOwned);
  // Must come after ShowOffer, which turns the amount bar on for an emoji that is for sale.
  m_SetAmountBar->SetActive(false);
  m_Owned->SetActive(emoji.isOwned);
  SetInfoButton(true, [this] { InfoUI::instance()->ShowEmojisINFO([this] { BindBackKey(); }); });
}

// Switches the parent of the cost panel and not the panel itself. OfferWeapon relies on this to
// bring the price back without the amount bar and the buy button.
void HomeScreenArsenalDressRoomComponent::ShowOffer(bool shown) {
  m_CostPanel->Parent()->SetActive(shown);
  m_SetAmountBar->SetActive(shown);
  m_BuyItemButton->Object().SetActive(shown);
}

void HomeScreenArsenalDressRoomComponent::ShowLevelNote() {
  const InventoryItemData& item = m_SelectedItemData;
  // Shown only when the level is what is missing: a locked item whose level the player has reached
  // gets no note.
  m_LevelNote->SetActive(!item.ItemIsUnlocked && !IsWithinLevel(item) && !m_Owned->ActiveSelf());
  LocaleManager::SetLocaText("ARSENAL_ReachLevel", m_LevelNote->GetInChildren<Label>(), {item.LevelRequirement});
}

void HomeScreenArsenalDressRoomComponent::ShowArsenalInfoPanel(bool show) {
  m_ArsenalItemInfo->SetActive(show);
  m_ArsenalItemInfo->Parent()->SetActive(show);
}

void HomeScreenArsenalDressRoomComponent::SetInfoButton(bool isVisible, Action action) {
  m_InfoButton->Object().SetActive(isVisible);
  // Cleared on each call, because actions would otherwise pile up from item to item and one press
  // would run them all.
  m_InfoButton->onClick = {};
  if (isVisible) m_InfoButton->onClick.Add(this, std::move(action));
}

void HomeScreenArsenalDressRoomComponent::IncreasePurchaseAmount() {
  RaiseCue(m_IncreaseAmountBtn, Cues::OnButtonPressed);
  // For weapons and skins the limit is what is left up to 3 copies: with 1 owned, the amount stops
  // at 2.
  const int most =
      m_ArsenalItemType == ItemType::Booster ? kMostBoostersAtOnce : kMostCopies - m_SelectedItemData.ItemAmount;
  SetPurchaseAmount(std::min(m_PurchaseAmount + 1, most));
}

void HomeScreenArsenalDressRoomComponent::DecreasePurchaseAmount() {
  RaiseCue(m_DecreaseAmountBtn, Cues::OnButtonPressed);
  // No lower limit is needed here, as SetPurchaseAmount raises anything below 1 to 1.
  SetPurchaseAmount(m_PurchaseAmount - 1);
}

// The one place that sets the amount, so the two texts and the buy button agree with it. At a
// price of 250, an amount of 3 shows a cost of 750, and the button is enabled only if the player
// can pay all of that.
void HomeScreenArsenalDressRoomComponent::SetPurchaseAmount(int amount) {
  m_PurchaseAmount = std::max(amount, 1);
  const int cost = m_PurchaseAmount * m_SelectedItemData.Price;
  m_AmountText->SetText(std::to_string(m_PurchaseAmount));
  m_CostValueText->SetText(std::to_string(cost));

  const bool affordable = Locate::Player().CanBuyInventoryItem(m_SelectedItemData.CurrencyType, cost);
  m_BuyItemButton->SetInteractable(affordable);
  m_BuyItemButton->Object().GetInChildren<Image>()->SetColor(affordable ? kWhite : kTooDear);
}

void HomeScreenArsenalDressRoomComponent::BuySelectedItem() {
  RaiseCue(m_BuyItemButton, Cues::OnButtonPressed);
  // A copy, because the purchase replaces the chosen record.
  const InventoryItemData item = m_SelectedItemData;
  BuySelectedItem(item.ItemID, item.CurrencyType, m_PurchaseAmount, m_PurchaseAmount * item.Price);
}

// Takes the price of the whole amount, not of one piece. The wait message started here is ended by
// the failure callback or by PurchaseSuccess.
void HomeScreenArsenalDressRoomComponent::BuySelectedItem(const std::string& id, CurrencyType curType, int amount,
                                                          int price) {
  if (!Locate::Player().CanBuyInventoryItem(curType, price)) return GameManager::Log("CANNOT BUY");

  WaitTransactionController::Instance().StartMessage();
  // The answer may arrive after the panel has gone, so the callback holds a Ref that it can test,
  // where a bare `this` would dangle.
  const auto success = [panel = Ref(this)] {
    if (panel) panel->PurchaseSuccess();
  };
  const auto failure = [](const GameServiceError&) { WaitTransactionController::Instance().StopMessage(); };
  Locate::Services().PurchaseItem(id, curType, amount, price, success, failure);
}

// Reloads the inventory of the current kind and its equipped items, and draws the bar last. For
// weapons, skins and emojis the chosen record is taken from the new list in between, so the bar
// shows the amounts as they are after the purchase.
void HomeScreenArsenalDressRoomComponent::PurchaseSuccess() {
  RaiseCue(m_BuyItemButton, Cues::OnBuyItem);
  WaitTransactionController::Instance().StopMessage();
  switch (m_ArsenalItemType) {
    case ItemType::Weapon:
      ReloadWeapons();
      PopulateEquipedWeapons();
      TakeRecordFrom(m_Weapons);
      break;
    case ItemType::Booster:
      InitialiseBoostersInventory();
      PopulateEquipedBoosters(-1);
      break;
    case ItemType::Skin:
      InitialiseSkinsInventory();
      PopulateEquipedSkins();
      TakeRecordFrom(m_Skins);
      break;
    default:
      InitialiseEmojiInventory();
      PopulateEquipedEmojies(-1);
      TakeRecordFrom(m_Emojies);
      break;
  }
  // Passes a copy because the method takes a reference and assigns it to m_SelectedItemData, which
  // would otherwise be assigned to itself. The amount goes back to 1 on the way.
  InitializeArsenalItemInfoBar(InventoryItemData(m_SelectedItemData), m_SelectedItemIndex);
}

// Looks the item up by its id, not by its place in the list. If the reloaded list does not have
// it, the former record is kept.
void HomeScreenArsenalDressRoomComponent::TakeRecordFrom(const Tab& tab) {
  if (const auto record = tab.scrollerController->ReturnDataFromIndex(m_SelectedItemData.ItemID))
    m_SelectedItemData = *record;
}

}  // namespace driftshot
