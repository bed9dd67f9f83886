// What the raft builder sells: pieces, stickers and hulls.

#include <algorithm>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/widgets/NotificationPanel.hpp"
#include "engine/base/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "home/builder/RaftBuildNames.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/SlotArange.hpp"

namespace driftshot {
namespace {

using Self = HomeScreenRaftBuildComponent;
using Pieces = ItemList<Models::RaftPiece>;

// Gives null for an item that is not in the list, which callers have to check.
std::shared_ptr<Models::RaftPiece> FindPiece(const Pieces& pieces, const std::string& itemId) {
  const auto found = std::ranges::find_if(pieces, [&](const auto& piece) { return piece->ItemId == itemId; });
  return found == pieces.end() ? nullptr : *found;
}

int PriceOf(const Pieces& catalog, const std::string& itemId) {
  // The first price listed is used. A piece that is not in this catalog list, or has no price,
  // counts as 0 and adds nothing to the debt.
  const auto piece = FindPiece(catalog, itemId);
  return piece && !piece->VirtualCurrencyPrices.empty() ? piece->VirtualCurrencyPrices.begin()->second : 0;
}

bool IsPieceOfItem(Ref<SceneObject> object, const std::string& itemId) {
  // The object is tested first because an unpaid piece may have been destroyed while its entry is
  // still in the list.
  return object && object->Get<Dragable>()->ItemID == itemId;
}

/// A price that the player cannot pay is shown on a button that is greyed out.
void OfferAt(Button& button, Label& priceText, int price) {
  priceText.SetText(std::to_string(price));
  // Having exactly the price is enough: with 50 coins a price of 50 leaves the button active and
  // 51 greys it out.
  button.SetInteractable(Locate::Player().SC() >= price);
}

void StopWaiting() { WaitTransactionController::Instance().StopMessage(); }

}  // namespace

void HomeScreenRaftBuildComponent::BindShop() {
  m_RaftItemInfoShopPanel = Find(RaftBuildNames::kRaftItemInfoShopPanel);
  m_RaftPriceAmount = Find<Label>(RaftBuildNames::kPriceValue);
  m_BuyItemsButton = BindButton(RaftBuildNames::kBuyItemButton, {this, &Self::BuyItemsButton});
  m_BuyItemButtonAds = BindButton(RaftBuildNames::kBuyItemButtonAds, {this, &Self::WatchAdForRaft});

  m_RaftShopPanel = Find(RaftBuildNames::kRaftShopPanel);
  m_InfoPanel_Price = Find<Label>(RaftBuildNames::kInfoPanelPrice);
  m_InfoPanel_Name = Find<Label>(RaftBuildNames::kInfoPanelName);
  m_InfoPanel_OwnedText = Find<Label>(RaftBuildNames::kInfoPanelOwnedText);
  m_InfoPanel_Icon = Find<Image>(RaftBuildNames::kInfoPanelIcon);
  m_BuyShopButton = BindButton(RaftBuildNames::kBuyShopButton, {this, &Self::BuyShopButton});

  // The panels are copied into the list, so this has to follow both lookups. ShowInfoPanel and
  // CheckIfAnyInfoPanelIsOpen know only the panels listed here.
  m_InfoPanels = {m_RaftItemInfoShopPanel, m_RaftShopPanel};
}

void HomeScreenRaftBuildComponent::ShowInfoPanel(Ref<SceneObject> panel, bool show) {
  // Each panel is set, not just the one asked for, which keeps two from showing at once. With show
  // false both close, whichever was passed.
  for (const Ref<SceneObject>& each : m_InfoPanels) each->SetActive(show && each == panel);
}

bool HomeScreenRaftBuildComponent::CheckIfAnyInfoPanelIsOpen() const {
  return std::ranges::any_of(m_InfoPanels, [](Ref<SceneObject> panel) { return panel->ActiveSelf(); });
}

// On true the waiting message is still up, and the caller must see that both the success and the
// failure reply take it down. On false it has already been closed.
bool HomeScreenRaftBuildComponent::BeginPurchase(Ref<Button> button, int price) {
  WaitTransactionController::Instance().StartMessage();
  RaiseCue(button, Cues::OnButtonPressed);
  if (Locate::Player().CanBuyInventoryItem(CurrencyType::SC, price)) return true;
  GameManager::Log("CANNOT BUY");
  StopWaiting();
  return false;
}

// Stickers and hulls

void HomeScreenRaftBuildComponent::ViewInfoShopPanel(const std::string& itemId, const std::string& icon, int price,
                                                     const std::string& name, bool unlocked, bool owned) {
  // A price of 0 is neither locked nor for sale, so the item reads as owned. At a price of 100, an
  // item that is not unlocked reads as locked even if owned; one that is unlocked gets the buy
  // button if not owned, and the owned text otherwise.
  const bool isLocked = !unlocked && price > 0;
  const bool isForSale = !isLocked && price > 0 && !owned;
  m_BuyShopButton->Object().SetActive(isForSale);
  m_InfoPanel_OwnedText->Object().SetActive(!isForSale);
  LocaleManager::SetLocaText(isLocked ? "GENERAL_LOCKED" : "GENERAL_Owned", m_InfoPanel_OwnedText);
  OfferAt(*m_BuyShopButton, *m_InfoPanel_Price, price);

  m_InfoPanel_Icon->SetSprite(icon);
  LocaleManager::SetLocaGlobal(m_InfoPanel_Name, itemId, name);
  m_StickerID = itemId;
  m_StickerPrice = price;
  ShowStickersInfoOnly(true);
}

void HomeScreenRaftBuildComponent::BuyShopButton() {
  if (!BeginPurchase(m_BuyShopButton, m_StickerPrice)) return;
  m_RaftShopPanel->SetActive(false);
  const auto onBought = [this] {
    // Success forgets the item on show and fills the tab again, so that the list is rebuilt after
    // the purchase. A refusal only ends the wait and logs, and the panel stays closed.
    StopWaiting();
    m_StickerPrice = 0;
    m_StickerID.clear();
    FillOpenTab();
  };
  const auto onRefused = [](const GameServiceError& error) {
    StopWaiting();
    Log::Error("{}", error.GenerateErrorReport());
  };
  Locate::Services().PurchaseItem(m_StickerID, CurrencyType::SC, 1, m_StickerPrice, onBought, onRefused);
}

// Counting the unpaid pieces

void HomeScreenRaftBuildComponent::ReadPieceLists() {
  // Both lists cover only the current material, so they have to be read again when it changes and
  // after a purchase, or the counts and prices below work on old data.
  m_AllRaftPieces = Locate::Services().GetRaftPieces(m_CurrentRaftMaterial);
  m_MyRaftPieces = Locate::Services().GetMyRaftPieces(m_CurrentRaftMaterial);
}

bool HomeScreenRaftBuildComponent::HasMorePlacedThanOwned(const std::string& itemId) const {
  // Without a hull nothing is placed, so nothing can be unpaid.
  if (!m_Home.m_SpawnedRaftHull) return false;
  int placed = 0;
  m_Home.m_SpawnedRaftHull->ForEachInChildren<Dragable>(
      [&](const Dragable& drag) { placed += drag.IsPiece() && drag.ItemID == itemId; });
  const auto mine = FindPiece(m_MyRaftPieces, itemId);
  // With 2 owned, a third placed piece gives 3 > 2 and is unpaid, while the second is still
  // covered. A kind the player does not have, or one without a count of uses, counts as 0 owned.
  return placed > (mine ? mine->RemainingUses().value_or(0) : 0);
}

void HomeScreenRaftBuildComponent::AddRaftPieceData(const Dragable& drag, Ref<SceneObject> piece) {
  // The new piece must already be under the hull, because it has to be part of the count. Each
  // unpaid piece adds its own entry, so an id can be listed several times.
  if (!HasMorePlacedThanOwned(drag.ItemID)) return;
  m_RaftPiecesOnRaft.push_back(drag.ItemID);
  m_RaftPiecesOnRaftObj.push_back(piece);
  CalculateRaftPiecesPrice();
}

void HomeScreenRaftBuildComponent::RemoveRaftPieceData(const Dragable& drag, Ref<SceneObject> piece) {
  const auto debt = std::ranges::find(m_RaftPiecesOnRaft, drag.ItemID);
  // The leaving piece is still counted here. With 2 owned and 3 placed, 3 > 2 holds and one debt
  // is dropped, since the 2 that stay are covered. Were it moved out first, 2 > 2 would fail and
  // the debt would remain.
  if (debt == m_RaftPiecesOnRaft.end() || !HasMorePlacedThanOwned(drag.ItemID)) return;
  // The ids and the objects are searched separately; the same index in the two lists need not mean
  // the same piece.
  m_RaftPiecesOnRaft.erase(debt);

  // If the piece that leaves was the player's own, an unpaid one of its kind now is instead.
  auto& unpaid = m_RaftPiecesOnRaftObj;
  auto settled = std::ranges::find(unpaid, piece);
  if (settled == unpaid.end()) {
    settled = std::ranges::find_if(unpaid, [&](Ref<SceneObject> other) { return IsPieceOfItem(other, drag.ItemID); });
  }
  if (settled != unpaid.end()) unpaid.erase(settled);
  CalculateRaftPiecesPrice();
}

void HomeScreenRaftBuildComponent::CalculateRaftPiecesPrice() {
  // The sum is built anew each time, so it cannot drift from the list: two pieces at 30 and one at
  // 50 give 110.
  m_CostAmount = 0;
  for (const std::string& itemId : m_RaftPiecesOnRaft) m_CostAmount += PriceOf(m_AllRaftPieces, itemId);
  OfferAt(*m_BuyItemsButton, *m_RaftPriceAmount, m_CostAmount);
  ShowRaftInfoOnly(m_CostAmount != 0);
}

void HomeScreenRaftBuildComponent::ResetRaftItemInfoShopPanel() {
  // Only the ids and the price are cleared here. The objects stay listed until ForgetUnpaidPieces
  // clears them too.
  m_RaftPiecesOnRaft.clear();
  m_CostAmount = 0;
  m_RaftItemInfoShopPanel->SetActive(false);
}

void HomeScreenRaftBuildComponent::ForgetUnpaidPieces() {
  ResetRaftItemInfoShopPanel();
  m_RaftPiecesOnRaftObj.clear();
}

void HomeScreenRaftBuildComponent::RemoveUnpurchasedRaftItems() {
  ForgetUnpaidPieces();
  if (!m_Home.m_SpawnedRaftHull) return;
  // Taking pieces away can leave gaps, so each column is arranged, which is why the pieces must be
  // gone before this call.
  for (const Ref<SlotArange>& column : m_Home.m_SpawnedRaftHull->Get<Raft>()->Columns()) column->ArangeSlots();
}

// Paying for them

void HomeScreenRaftBuildComponent::BuyItemsButton() {
  if (!BeginPurchase(m_BuyItemsButton, m_CostAmount)) return;
  // The panel is hidden while the request runs, and OnPiecesRefused brings it back.
  m_RaftItemInfoShopPanel->SetActive(false);
  const auto onBought = [this](const PurchaseItemResult&) {
    RaiseCue(m_BuyItemsButton, Cues::OnBuyItem);
    OnPiecesOwned();
  };
  Locate::Services().PurchaseItems(m_RaftPiecesOnRaft, CurrencyType::SC, m_CostAmount, onBought,
                                   [this](const GameServiceError& error) { OnPiecesRefused(error); });
}

void HomeScreenRaftBuildComponent::OnPiecesOwned() {
  StopWaiting();
  ForgetUnpaidPieces();
  // The lists are read before the tab is filled, so that the new pieces already count as owned.
  ReadPieceLists();
  FillOpenTab();
}

void HomeScreenRaftBuildComponent::OnPiecesRefused(const GameServiceError& error) {
  // The debt is left as it was, so the player can try again at the same price.
  m_RaftItemInfoShopPanel->SetActive(true);
  StopWaiting();
  m_Home._RaftBuild.NotificationPanel->SetNotification(
      LocaleManager::GetLocaString("GENERAL_TryAgain", "Please try again."));
  Log::Error("{}", error.GenerateErrorReport());
}

void HomeScreenRaftBuildComponent::WatchAdForRaft() {
  m_ShowRaftAd = false;
  WaitTransactionController::Instance().StartMessage();
  RaiseCue(m_BuyItemButtonAds, Cues::OnButtonPressed);
}

void HomeScreenRaftBuildComponent::OnRaftPurchaseAdSuccess() {
  // One reward is let through; further calls are only logged until the flag is reset, as
  // WatchAdForRaft does.
  if (m_ShowRaftAd) return GameManager::Log("2nd Try");
  m_ShowRaftAd = true;
  m_RaftItemInfoShopPanel->SetActive(false);
  Locate::Services().UnlockRaftPieces(
      m_RaftPiecesOnRaft, [this] { OnPiecesOwned(); },
      [this](const GameServiceError& error) { OnPiecesRefused(error); });
}

void HomeScreenRaftBuildComponent::OnRaftPurchaseAdFail() { StopWaiting(); }

}  // namespace driftshot
