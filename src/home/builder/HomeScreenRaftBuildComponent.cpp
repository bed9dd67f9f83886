/*
 * Runs the raft builder's panel: a choice of material, three tabs, and the list that the open tab
 * fills. The constructor finds the widgets and binds their handlers, and InitialiseRaftBuildPanel
 * prepares the panel each time it opens. Material and tab are the shared state: entering a
 * material stores it, rebuilds the raft and refills the open tab, while changing tabs refills the
 * list for the material already chosen. Leaving a material or the whole panel goes through the
 * home screen, which holds the build and can refuse to let the player go.
 */
#include "home/builder/HomeScreenRaftBuildComponent.hpp"

#include <algorithm>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RecycledList.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/arsenal/InventoryScrollerController.hpp"
#include "home/builder/ObjectDrag.hpp"
#include "home/builder/RaftBuildNames.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/ThrowOff.hpp"
#include "tutorial/TutorialFocusHelper.hpp"

namespace driftshot {
namespace {

using Self = HomeScreenRaftBuildComponent;

/// A player who has played more matches than this needs no hint on dragging.
constexpr int kLastGuidedMatch = 5;
constexpr std::string_view kGuidePrefix = "RaftMenu_";
constexpr std::string_view kGuideId = "DragPiece";
constexpr float kGuideDelay = 0.5f;

constexpr float kLockedMessageSeconds = 1.6f;
constexpr float kLockedMessageFade = 0.3f;

/// By material.
constexpr std::array kMaterialBadges{BadgeTag::Raft_Plastic, BadgeTag::Raft_Wood, BadgeTag::Raft_Metal};
/// By tab.
constexpr std::array kHelpKeys{"BUILDER_HelpPieces", "BUILDER_HelpHulls", "BUILDER_HelpStickers"};

int IndexOf(RaftPieceMaterial material) { return static_cast<int>(material); }
// Pieces, hulls and stickers become 0, 1 and 2. The help keys and the array in ToggleOf follow
// this order, so a change to the enum must be matched in both.
int IndexOf(ItemType tab) { return static_cast<int>(tab) - static_cast<int>(ItemType::RaftPiece); }

bool IsUnlocked(RaftPieceMaterial material) {
  // One unlocked hull size is enough to open the whole material.
  return std::ranges::any_of(std::array{RaftSize::S, RaftSize::M, RaftSize::L},
                             [&](RaftSize size) { return Locate::Services().IsHullUnlock(material, size); });
}

RaftPieceMaterial SailedMaterial() {
  switch (Locate::Player().UserVars.CurrentRaftType) {
    case 0: return RaftPieceMaterial::Plastic;
    case 1: return RaftPieceMaterial::Wood;
    // Any value other than 0 and 1 counts as metal.
    default: return RaftPieceMaterial::Metal;
  }
}

}  // namespace

HomeScreenRaftBuildComponent::HomeScreenRaftBuildComponent(HomeScreenMenu& menu)
    : MenuComponent(menu, RaftBuildNames::kPanel, SubMenuState::HomeScreenRaftBuildComponent), m_Home(menu) {
  // The handlers bound here and in the Bind methods hold this object's address, so it must stay in
  // place as long as the widgets can call them.
  m_BackToMainMenuButton = BindButton(RaftBuildNames::kBackToMainMenuButton, {this, &Self::BackToMainMenu});
  m_RaftBuildClearButton = BindButton(RaftBuildNames::kRaftBuildClearButton, {this, &Self::ClearRaftBuild});
  m_HelpHandText = Find<Label>(RaftBuildNames::kHelpText);
  Find(RaftBuildNames::kGoToTechTree)->SetActive(false);
  BindMaterials();
  BindTabs();
  BindStage();
  BindShop();
}

void HomeScreenRaftBuildComponent::BindMaterials() {
  // In the order of the material enum, because the loop turns its index into a material. The
  // badges above rely on the same order.
  constexpr std::array kHandlers{&Self::ShowPlasticRaftPieces, &Self::ShowWoodRaftPieces, &Self::ShowMetalRaftPieces};
  for (int index = 0; index < kRaftMaterialCount; ++index) {
    const auto material = static_cast<RaftPieceMaterial>(index);
    const std::string name(EnumName(material));
    MaterialChoice& choice = m_Materials[index];
    choice.toggle = BindToggle(RaftBuildNames::MaterialToggle(name), {this, kHandlers[index]});
    choice.group = choice.toggle->Object().Get<CanvasGroup>();
    choice.lock = Find(RaftBuildNames::MaterialLock(name));
    // Hidden until ShowLock decides. Opening the panel asks that only for wood and metal, so the
    // plastic lock stays hidden.
    choice.lock->SetActive(false);
    const Ref<Button> lockButton = Find<Button>(name + "LockButton");
    // Captures the material and the button by value, since both end with this pass of the loop
    // while the handler lives on.
    SetMethod(lockButton, {this, [this, material, lockButton] { ShowLockedMessage(material, lockButton); }});
  }
  m_LockedTextInfo = Find<Label>(RaftBuildNames::kLockedTextInfo);
}

void HomeScreenRaftBuildComponent::BindTabs() {
  m_InventoryPanel = Find<RectTransform>(RaftBuildNames::kRaftPartsBarNew);
  m_ShowRaftPiecesTabToggle = BindToggle(RaftBuildNames::kRaftPiecesToggle, {this, &Self::OpenInventoryPiecesTab});
  m_ShowRaftHullSizeTabToggle = BindToggle(RaftBuildNames::kHullSizeToggle, {this, &Self::OpenInventoryRaftSizesTab});
  m_ShowRaftStickersTabToggle =
      BindToggle(RaftBuildNames::kRaftStickersToggle, {this, &Self::OpenInventoryStickersTab});
  m_Notification_SizesCG = Find<CanvasGroup>(RaftBuildNames::kHighlightNotificatonStaticSizes);
  m_InventoryScrollerController = Find<InventoryScrollerController>(RaftBuildNames::kPiecesScroller);
}

void HomeScreenRaftBuildComponent::BindStage() {
  m_ObjectDrag = PanelObj->Get<ObjectDrag>();
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    m_charPosition[crewId] = Find(fmt::format("CharEdgePos_{}", crewId));
  }
  for (int size = 0; size < std::ssize(kHullGrids); ++size) {
    // The scene's names must match the grid sizes: a hull of 3 columns and 2 rows looks for
    // "RaftPivot_3x2".
    m_raftPosition[size] = Find(fmt::format("RaftPivot_{}x{}", kHullGrids[size].columns, kHullGrids[size].rows));
  }
  m_DestroyIconRaft = Find(RaftBuildNames::kDestroyIconRaft);
  m_HullDropZone = Find(RaftBuildNames::kHullDropZone);

  RaftEditing& editing = Service<RaftEditing>();
  editing.panel = PanelObj;
  // A piece taken off the raft is reported through this event, and the panel then drops it from
  // its own data.
  editing.OnLeavingRaft.Add(this, [this](Ref<Dragable> drag) { RemoveRaftPieceData(*drag, drag->Object()); });
}

// Coming and going

void HomeScreenRaftBuildComponent::InitialiseRaftBuildPanel() {
  m_Home.SetOnNativeBackButtonAction([this] { BackToMainMenu(); });
  m_Home.MoveTopBarCurrenciesToInitial();
  m_ShowRaftAd = false;
  ShowComponent(true);
  CloseStickerShopPanel();
  ShowLock(RaftPieceMaterial::Wood);
  ShowLock(RaftPieceMaterial::Metal);

  // The tab comes before the material, because EnterMaterial refills whichever tab is current. In
  // the other order it would first fill the one left open last time.
  OpenInventoryPiecesTab(true);
  m_ShowRaftPiecesTabToggle->SetOn(true);

  const RaftPieceMaterial material = SailedMaterial();
  // A toggle that is already on has no change to report, so the material is shown directly.
  // Otherwise switching it on leads there through its handler.
  if (Toggle& toggle = *m_Materials[IndexOf(material)].toggle; toggle.IsOn()) {
    ShowMaterial(material, true);
  } else {
    toggle.SetOn(true);
  }
  AfterTutorial_Init();
}

void HomeScreenRaftBuildComponent::BackToMainMenu() {
  RaiseCue(m_BackToMainMenuButton, Cues::OnButtonPressed);
  m_Home.MoveTopBarCurrenciesToInitial();
  // The back key can come in the middle of a drag, and what is being carried belongs to the build.
  m_ObjectDrag->CancelDrag();
  // Asked only after the drag is cancelled, so that the build is judged without anything in the
  // air. On false the panel stays open and nothing below runs.
  if (!m_Home.GetRaftFinalStatus(QuitRaftBuildFrom::BackToMenu)) return;

  if (m_CurrentDraggingItem) m_CurrentDraggingItem->Destroy();
  m_Home.HideAllPanels();
  m_Home.TurnHomeScreenTopBarTogglesOff();
}

void HomeScreenRaftBuildComponent::ClearRaftBuild() {
  RaiseCue(m_RaftBuildClearButton, Cues::OnButtonPressed);
  // Nothing is cleared yet. This only opens the home screen's panel for it.
  m_Home.OpenCleandRaftPanel();
}

// Materials

void HomeScreenRaftBuildComponent::ShowLock(RaftPieceMaterial material) {
  const MaterialChoice& choice = m_Materials[IndexOf(material)];
  const bool isUnlocked = IsUnlocked(material);
  // The group is restored for an unlocked material but never dimmed here, so a locked one keeps
  // the look it already has. The lock icon is switched both ways.
  if (isUnlocked) choice.group->Set(1.f, true, true);
  choice.lock->SetActive(!isUnlocked);
}

void HomeScreenRaftBuildComponent::ShowLockedMessage(RaftPieceMaterial material, Ref<Button> lockButton) {
  RaiseCue(lockButton, Cues::OnButtonPressed);
  // Built from the enum's name, as in "Wood Locked", so renaming a material also changes the text
  // that is looked up.
  const std::string message = fmt::format("{} Locked", EnumName(material));
  LocaleManager::SetLocaGlobal(m_LockedTextInfo, message, message);

  // Without this, a second tap while the first message waits or fades would have the old fade hide
  // the new message early.
  KillTweens(m_LockedTextInfo);
  m_LockedTextInfo->SetAlpha(1.f);
  TweenAlpha(m_LockedTextInfo, 0.f, kLockedMessageFade).Delay(kLockedMessageSeconds);
}

void HomeScreenRaftBuildComponent::SetInteractability() {
  for (const MaterialChoice& choice : m_Materials) {
    GameManager::Log("Item{}", choice.toggle->Object().Name());
    // The chosen material cannot be pressed again, so a tap never switches it off and leaves no
    // material chosen.
    choice.toggle->SetInteractable(!choice.toggle->IsOn());
  }
}

// Runs for both halves of a change. Going from wood to metal calls it with false for wood, which
// may finalize that build, and with true for metal.
void HomeScreenRaftBuildComponent::ShowMaterial(RaftPieceMaterial material, bool on) {
  if (material == RaftPieceMaterial::Wood) GameManager::Log(" TOGGLED!!!");
  SetInteractability();
  if (on) return EnterMaterial(material);
  LeaveMaterial();
}

void HomeScreenRaftBuildComponent::EnterMaterial(RaftPieceMaterial material) {
  RaiseCue(m_Materials[IndexOf(material)].toggle, Cues::OnButtonPressed);
  const HighlighterManager& badges = HighlighterManager::Instance();
  const BadgeTag badge = kMaterialBadges[IndexOf(material)];
  // The mark on the sizes tab follows the badge of the material being entered, so it is set again
  // at each change.
  m_Notification_SizesCG->SetAlpha(badges.Check(EnumName(badge), badge) ? 1.f : 0.f);
  badges.ForceTriggerEvent();

  // Must be set before OpenTab, because the list reads the material back from this object when it
  // collects pieces and hulls.
  m_CurrentRaftMaterial = material;
  ReadPieceLists();
  m_Home.InitializeRaftBuild(IndexOf(material));
  // The tab stays the same but its contents depend on the material, so it is opened again to
  // refill the list.
  OpenTab(m_RaftBuildItemType, true);
  m_Home.m_RaftHolderIndex = IndexOf(m_RaftBuildItemType);
}

void HomeScreenRaftBuildComponent::LeaveMaterial() {
  // The build is finalized only when nothing is left to pay and the whole crew is aboard. A cost
  // of 50, or one crew member off the raft, skips that and just resets the item panel.
  if (m_CostAmount == 0 && m_Home.GetCrewCountOffRaft(false) == 0) return m_Home.FinalizeRaftBuild();
  GameManager::Log("Cancel save!!!");
  ResetRaftItemInfoShopPanel();
}

// Tabs and the list

Ref<Toggle> HomeScreenRaftBuildComponent::ToggleOf(ItemType tab) const {
  // Only the three builder tabs are valid. For any other type the index falls outside the array
  // and at() throws.
  return std::array{m_ShowRaftPiecesTabToggle, m_ShowRaftHullSizeTabToggle, m_ShowRaftStickersTabToggle}.at(
      IndexOf(tab));
}

void HomeScreenRaftBuildComponent::OpenTab(ItemType tab, bool on) {
  m_RaftBuildItemType = tab;
  if (!on) return;
  FillOpenTab();
  RaiseCue(ToggleOf(tab), Cues::OnButtonPressed);
  LocaleManager::SetLocaText(kHelpKeys.at(IndexOf(tab)), m_HelpHandText);
  // True lets the drag pick pieces and false stickers. The hull tab leaves the mask as the
  // previous tab set it.
  if (tab != ItemType::RaftHull) m_ObjectDrag->SetCurrentDragableMask(tab == ItemType::RaftPiece);
}

void HomeScreenRaftBuildComponent::FillOpenTab() {
  switch (m_RaftBuildItemType) {
    case ItemType::RaftHull: return InitialiseHullSizesInventory();
    case ItemType::Stickers: return InitialiseStickersInventory();
    default: return InitialisePiecesInventory();
  }
}

void HomeScreenRaftBuildComponent::InitialisePiecesInventory() {
  CloseStickerShopPanel();
  // Brings the price up to date whenever the pieces are listed, also after a change of material.
  CalculateRaftPiecesPrice();
  FillList(ItemType::RaftPiece);
}

void HomeScreenRaftBuildComponent::InitialiseHullSizesInventory() {
  CloseStickerShopPanel();
  FillList(ItemType::RaftHull);
}

void HomeScreenRaftBuildComponent::InitialiseStickersInventory() {
  // Sets the tab as well, so that a call that does not come through OpenTab still has taps and
  // later refills treated as stickers.
  m_RaftBuildItemType = ItemType::Stickers;
  FillList(ItemType::Stickers);
}

void HomeScreenRaftBuildComponent::FillList(ItemType type) {
  // The list keeps this callback until it is filled again, so this object has to outlive that use.
  const auto onTap = [this](const InventoryItemData& data, int index) { InitializeRaftBuildItemInfoBar(data, index); };
  m_InventoryScrollerController->InitialiseScroller(type, onTap, WeaponType::None);
}

void HomeScreenRaftBuildComponent::InitializeRaftBuildItemInfoBar(const InventoryItemData& data, int /*index*/) {
  // Pieces are bought by placing them, so a tap on one opens nothing. Hulls and stickers open the
  // shop panel with their price and state.
  if (m_RaftBuildItemType == ItemType::RaftPiece) return;
  ViewInfoShopPanel(data.ItemID, data.ItemIcon, data.Price, data.NameID, data.ItemIsUnlocked, data.isOwned);
}

void HomeScreenRaftBuildComponent::SendMessageToRaftBuildScroller(DragStep msg, const PointerEvent& data) {
  SendDrag(m_InventoryScrollerController->Object(), msg, data);
}

// Guidance

void HomeScreenRaftBuildComponent::AfterTutorial_Init() {
  // A player with 5 matches still gets the hint, one with 6 does not.
  if (Locate::Services().GetPlayStatistics()->TotalMatch <= kLastGuidedMatch) DragRaftPieceTutorial();
}

void HomeScreenRaftBuildComponent::DragRaftPieceTutorial() {
  if (Locate::Player().TutorialStageCheckComplete(kGuidePrefix, kGuideId)) return;
  PopUpManager::Instance().ShowQueue([] {
    // The hint is marked as done by the helper's callback and not when it is queued, so one that
    // never got its turn can come again. The queued function captures nothing, so it does not
    // depend on this panel.
    const auto markShown = [] { Locate::Player().TutorialStageSetComplete(kGuidePrefix, kGuideId); };
    TutorialFocusHelper::Instance().ShowRaftMenuItem(markShown, ItemType::RaftPiece, true, kGuideDelay);
  });
}

Ref<RectTransform> HomeScreenRaftBuildComponent::GetFirstInventoryPiece(ItemType type) const {
  // Relies on the enum keeping the three builder types together, from pieces to stickers.
  const bool isListed = type >= ItemType::RaftPiece && type <= ItemType::Stickers;
  const Ref<ListCell> row = m_InventoryScrollerController->Object().Get<RecycledList>()->CellAt(0);
  // Points at the first cell of the first row. For another type, or while the list has no row yet,
  // the whole inventory panel serves as the target, so the caller still has something to point at.
  return isListed && row ? row->Object().Child(0)->Get<RectTransform>() : m_InventoryPanel;
}

}  // namespace driftshot
