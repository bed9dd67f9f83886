#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/menus/MenuComponent.hpp"
#include "data/catalog/CatalogKinds.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/player/RaftBuild.hpp"
#include "engine/ui/Pointer.hpp"

namespace driftshot {

class CanvasGroup;
class Dragable;
class HomeScreenMenu;
class Image;
class InventoryScrollerController;
class Label;
class ObjectDrag;
struct GameServiceError;
struct InventoryItemData;

/// The raft builder's panel: the choice of material, the list with its three tabs, and the shop. The home menu owns the
/// raft itself, saves it, and decides when the panel may be left. The shop is in RaftBuildShop.cpp.
class HomeScreenRaftBuildComponent : public MenuComponent {
 public:
  explicit HomeScreenRaftBuildComponent(HomeScreenMenu& menu);

  // Coming and going

  /// Opens on the pieces of the raft that the player sails.
  void InitialiseRaftBuildPanel();
  /// Unpaid pieces go, the crew are put aboard, and the build is saved.
  void BackToMainMenu();
  /// Asks whether to take everything off the raft.
  void ClearRaftBuild();
  bool isActiveInHierarchy() const { return PanelObj->IsActive(); }

  // Materials and tabs. Each is told its toggle's new state.

  void ShowPlasticRaftPieces(bool on) { ShowMaterial(RaftPieceMaterial::Plastic, on); }
  void ShowWoodRaftPieces(bool on) { ShowMaterial(RaftPieceMaterial::Wood, on); }
  void ShowMetalRaftPieces(bool on) { ShowMaterial(RaftPieceMaterial::Metal, on); }
  /// Keeps the material that is chosen from being chosen again.
  void SetInteractability();
  RaftPieceMaterial GetCurrentRaftMaterial() const { return m_CurrentRaftMaterial; }

  void OpenInventoryPiecesTab(bool on) { OpenTab(ItemType::RaftPiece, on); }
  void OpenInventoryRaftSizesTab(bool on) { OpenTab(ItemType::RaftHull, on); }
  void OpenInventoryStickersTab(bool on) { OpenTab(ItemType::Stickers, on); }

  // The list

  void InitialisePiecesInventory();
  void InitialiseHullSizesInventory();
  void InitialiseStickersInventory();
  /// An item of the list has been tapped.
  void InitializeRaftBuildItemInfoBar(const InventoryItemData& data, int index);
  void SetCurrentRaftBuildItem(Ref<SceneObject> dragged) { m_CurrentDraggingItem = dragged; }
  /// Lets the list scroll with a drag that lifts nothing.
  void SendMessageToRaftBuildScroller(DragStep msg, const PointerEvent& data);

  // Guidance

  void AfterTutorial_Init();
  void DragRaftPieceTutorial();
  /// The list's first cell; for a type that the builder does not list, the whole list.
  Ref<RectTransform> GetFirstInventoryPiece(ItemType type) const;

  // The stage

  Ref<SceneObject> GetCrewSpawnPoint(int crewId) const { return m_charPosition.at(crewId); }
  Ref<SceneObject> GetRaftSpawnPoint(int sizeIndex) const { return m_raftPosition.at(sizeIndex); }
  Ref<SceneObject> GetDestroyIconTransform() const { return m_DestroyIconRaft; }
  Ref<SceneObject> GetHullDropZone() const { return m_HullDropZone; }
  Ref<ObjectDrag> GetObjectDrag() const { return m_ObjectDrag; }

  // The shop's two panels, of which at most one shows

  void ShowInfoPanel(Ref<SceneObject> panel, bool show);
  /// The one with the price of the unpaid pieces.
  void ShowRaftInfoOnly(bool show) { ShowInfoPanel(m_RaftItemInfoShopPanel, show); }
  /// The one with a sticker or a hull.
  void ShowStickersInfoOnly(bool show) { ShowInfoPanel(m_RaftShopPanel, show); }
  void CloseStickerShopPanel() { ShowStickersInfoOnly(false); }
  bool CheckIfAnyInfoPanelIsOpen() const;
  bool GetStickerInfoPanelStatus() const { return m_RaftShopPanel->ActiveSelf(); }

  // Stickers and hulls, which are bought before they are used

  void ViewInfoShopPanel(const std::string& itemId, const std::string& icon, int price, const std::string& name,
                         bool unlocked, bool owned);
  void BuyShopButton();

  // Pieces, which are placed first and paid for together

  /// A piece has been put on the raft. It is unpaid if there are now more of its kind than the player owns.
  void AddRaftPieceData(const Dragable& drag, Ref<SceneObject> piece);
  /// Something is leaving the raft, and is still under its hull.
  void RemoveRaftPieceData(const Dragable& drag, Ref<SceneObject> piece);
  void CalculateRaftPiecesPrice();
  /// Forgets the debt, for a raft that is being given up.
  void ResetRaftItemInfoShopPanel();
  /// Forgets the unpaid pieces once they have been destroyed, and lets the rest settle.
  void RemoveUnpurchasedRaftItems();
  void BuyItemsButton();
  int GetItemCostValue() const { return m_CostAmount; }
  const std::vector<Ref<SceneObject>>& GetUnpurchasedRaftPieces() const { return m_RaftPiecesOnRaftObj; }

  /// Pieces in return for watching a film. The game has none to show, so the button stays hidden.
  void WatchAdForRaft();
  void OnRaftPurchaseAdSuccess();
  void OnRaftPurchaseAdFail();

  RaftPieceMaterial m_CurrentRaftMaterial = RaftPieceMaterial::Plastic;
  /// The price of the unpaid pieces, in coins.
  int m_CostAmount = 0;
  /// The unpaid pieces. Some may have been destroyed.
  std::vector<Ref<SceneObject>> m_RaftPiecesOnRaftObj;

 private:
  struct MaterialChoice {
    Ref<Toggle> toggle;
    /// Keeps the toggle from answering until the material is unlocked.
    Ref<CanvasGroup> group;
    Ref<SceneObject> lock;
  };

  void BindMaterials();
  void BindTabs();
  void BindStage();
  void BindShop();

  void ShowLock(RaftPieceMaterial material);
  void ShowLockedMessage(RaftPieceMaterial material, Ref<Button> lockButton);
  void ShowMaterial(RaftPieceMaterial material, bool on);
  void EnterMaterial(RaftPieceMaterial material);
  void LeaveMaterial();
  Ref<Toggle> ToggleOf(ItemType tab) const;
  void OpenTab(ItemType tab, bool on);
  void FillOpenTab();
  void FillList(ItemType type);

  void ReadPieceLists();
  bool HasMorePlacedThanOwned(const std::string& itemId) const;
  /// Starts a purchase, or answers that the player cannot afford it.
  bool BeginPurchase(Ref<Button> button, int price);
  void ForgetUnpaidPieces();
  void OnPiecesOwned();
  void OnPiecesRefused(const GameServiceError& error);

  HomeScreenMenu& m_Home;
  Ref<ObjectDrag> m_ObjectDrag;
  Ref<Button> m_BackToMainMenuButton;
  Ref<Button> m_RaftBuildClearButton;
  Ref<Label> m_HelpHandText;
  std::array<Ref<SceneObject>, kRaftCrewSize> m_charPosition;
  std::array<Ref<SceneObject>, kHullGrids.size()> m_raftPosition;
  Ref<SceneObject> m_DestroyIconRaft;
  Ref<SceneObject> m_HullDropZone;

  std::array<MaterialChoice, kRaftMaterialCount> m_Materials;
  Ref<Label> m_LockedTextInfo;

  Ref<RectTransform> m_InventoryPanel;
  Ref<Toggle> m_ShowRaftPiecesTabToggle;
  Ref<Toggle> m_ShowRaftHullSizeTabToggle;
  Ref<Toggle> m_ShowRaftStickersTabToggle;
  Ref<CanvasGroup> m_Notification_SizesCG;
  Ref<InventoryScrollerController> m_InventoryScrollerController;
  /// The open tab.
  ItemType m_RaftBuildItemType = ItemType::RaftPiece;
  /// The icon that is being dragged out of the list.
  Ref<SceneObject> m_CurrentDraggingItem;

  std::vector<Ref<SceneObject>> m_InfoPanels;
  Ref<SceneObject> m_RaftItemInfoShopPanel;
  Ref<Label> m_RaftPriceAmount;
  Ref<Button> m_BuyItemsButton;
  Ref<Button> m_BuyItemButtonAds;
  Ref<SceneObject> m_RaftShopPanel;
  Ref<Label> m_InfoPanel_Price;
  Ref<Label> m_InfoPanel_Name;
  Ref<Label> m_InfoPanel_OwnedText;
  Ref<Image> m_InfoPanel_Icon;
  Ref<Button> m_BuyShopButton;

  /// The item id of each unpaid piece.
  std::vector<std::string> m_RaftPiecesOnRaft;
  /// The catalog's pieces in the current material, and the player's.
  ItemList<Models::RaftPiece> m_AllRaftPieces;
  ItemList<Models::RaftPiece> m_MyRaftPieces;
  /// The sticker or hull on show.
  std::string m_StickerID;
  int m_StickerPrice = 0;
  /// A film has been rewarded since the panel opened.
  bool m_ShowRaftAd = false;
};

}  // namespace driftshot
