#pragma once

#include <array>
#include <map>
#include <span>
#include <string>

#include "core/menus/InSight.hpp"
#include "core/menus/MenuComponent.hpp"
#include "data/player/BadgeTag.hpp"
#include "engine/ui/Pointer.hpp"
#include "home/arsenal/InventoryItemData.hpp"

namespace driftshot {

class CanvasGroup;
class CrewMember;
class EquipedUiItem;
class HomeScreenMenu;
class Image;
class InventoryScrollerController;
class Label;

/// Where the player equips the crew and buys boosters, weapons, skins and emojis. Equipping changes only the player's
/// data in memory, which the home menu saves when the panel goes. Each topic below has a source file of its own.
class HomeScreenArsenalDressRoomComponent : public MenuComponent {
 public:
  explicit HomeScreenArsenalDressRoomComponent(HomeScreenMenu& menu);

  // Coming, going and tabs

  /// Each showing starts on the boosters.
  void InitialiaseMenuComponent();
  void GoBackToHomeScreen();

  void OpenInventoryBoostersTab(bool on);
  void OpenInventoryWeaponsTab(bool on);
  void OpenInventorySkinsTab(bool on);
  void OpenInventoryEmojiTab(bool on);
  void OnTennisTabSelected(bool on) { SwitchFamily(WeaponType::TENNIS, BadgeTag::Arsenal_Tennis, on); }
  void OnAcidTabSelected(bool on) { SwitchFamily(WeaponType::ACID, BadgeTag::Arsenal_Acid, on); }
  void OnFireTabSelected(bool on) { SwitchFamily(WeaponType::FIRE, BadgeTag::Arsenal_Fire, on); }
  void OnCannonTabSelected(bool on) { SwitchFamily(WeaponType::CANNON, BadgeTag::Arsenal_Cannon, on); }

  void InitialiseBoostersInventory() { LoadGrid(m_Boosters); }
  void InitialiseWeaponsInventory(WeaponType type) { LoadGrid(m_Weapons, type); }
  void InitialiseSkinsInventory() { LoadGrid(m_Skins); }
  void InitialiseEmojiInventory() { LoadGrid(m_Emojies); }

  /// These pass a drag that a cell does not use on to its list.
  void SendMessageToBoosterScroller(DragStep msg, const PointerEvent& data) { Scroll(m_Boosters, msg, data); }
  void SendMessageToWeaponScroller(DragStep msg, const PointerEvent& data) { Scroll(m_Weapons, msg, data); }
  void SendMessageToSkinScroller(DragStep msg, const PointerEvent& data) { Scroll(m_Skins, msg, data); }
  void SendMessageToEmojiScroller(DragStep msg, const PointerEvent& data) { Scroll(m_Emojies, msg, data); }
  /// Notes the item that is being carried, and what takes the highlight off the slot that it finds.
  void SetCurrentArsenalItem(Ref<SceneObject> dragged, Action releaseSlot);

  void AfterTutorial_Init();
  void DragBoosterTutorial();
  /// What the lesson points at: the first booster's cell for any of the arsenal's kinds, else the whole inventory.
  Ref<RectTransform> GetFirstInventoryItem(ItemType type) const;
  /// What a hint over the boosters must leave in sight: the tabs' names, the slots, and every card of the list
  /// that is shown now.
  InSight BoostersInSight() const;

  // Slots and crew

  /// A booster or an emoji leaves the slot that it was in. Weapons and skins may stand in several.
  void EquipSelectedBooster(const std::string& itemID, int slotIndex);
  void EquipSelectedWeapon(const std::string& itemID, int slotIndex);
  void EquipSelectedSkin(const std::string& itemID, int slotIndex);
  void EquipSelectedEmoji(const std::string& itemID, int slotIndex);

  /// These two show the slot `equipIndex` as selected, unless it is negative.
  void PopulateEquipedBoosters(int equipIndex);
  void PopulateEquipedEmojies(int equipIndex);
  void PopulateEquipedWeapons();
  void PopulateEquipedSkins();
  /// Destroys the booster and emoji slots.
  void ClearEquipedSlots();
  void UnSelectedEquipedBoosters() { Unselect(m_EquipedBoosters); }
  void UnSelectedEquipedWeapons() { Unselect(m_EquipedWeapons); }
  void UnSelectedEquipedSkins() { Unselect(m_EquipedSkins); }
  void UnSelectedEquipedEmojies() { Unselect(m_EquipedEmojies); }

  /// Counts the equipped copies of each skin, weapon and emoji.
  void InitialiseLocalEquipedItemsLocal();
  void AddEquipedItemToLocalDictionary(const std::string& id);
  void RemovePrevEquipedItemFromLocalDictionary(const std::string& id);
  int ReturnLocalEquipedItemsAmount(const std::string& key) const;

  void AddDragableCrewMembers();
  void ApplySkinToMembers();
  void ClearCrewMembers();
  /// Lights the crew up as the place to drop an item.
  void ShowCrewMemberBg(bool show);

  // The info bar

  void InitializeArsenalItemInfoBar(const InventoryItemData& data, int index);
  void ShowArsenalInfoPanel(bool show);
  void SetInfoButton(bool isVisible, Action action);
  void IncreasePurchaseAmount();
  void DecreasePurchaseAmount();
  void BuySelectedItem();
  /// `price` is for the whole amount. Nothing happens if the player cannot pay it.
  void BuySelectedItem(const std::string& id, CurrencyType curType, int amount, int price);
  void PurchaseSuccess();
  /// Items cannot be scrapped, and the scene keeps the button hidden.
  void DetonateSelectedItem() {}

 private:
  static constexpr int kCrewSize = 3;
  static constexpr int kBoosterSlots = 3;
  static constexpr int kEmojiSlots = 6;

  /// The widgets of one tab.
  struct Tab {
    ItemType type{};
    Ref<Toggle> toggle;
    Ref<SceneObject> inventoryObject;
    Ref<InventoryScrollerController> scrollerController;
    /// Its row of slots.
    Ref<SceneObject> equipedPanel;
  };

  using Slots = std::span<Ref<EquipedUiItem>>;
  using Self = HomeScreenArsenalDressRoomComponent;

  // HomeScreenArsenalDressRoomComponent.cpp
  Tab BindTab(ItemType type, const std::string& name, std::string_view row, void (Self::*open)(bool));
  void SwitchTab(const Tab& tab, bool on);
  void SwitchFamily(WeaponType family, BadgeTag badge, bool on);
  void LoadGrid(const Tab& tab, WeaponType family = WeaponType::None);
  void ReloadWeapons();
  Toggle& ToggleOf(WeaponType family) const;
  static void Scroll(const Tab& tab, DragStep step, const PointerEvent& pointer);
  void DropCurrentArsenalItem();
  void BindBackKey();

  // ArsenalSlots.cpp
  void BindSlots();
  EquipedUiItem& AddSlot(Slots row, std::span<const Ref<SceneObject>> anchors, int index);
  void ShowInfoOnTap(EquipedUiItem& slot, const InventoryItemData& item, bool selects);
  static void Unselect(Slots row);
  void Replace(std::string& slot, const std::string& itemID);
  void ShowCrew(bool armed);

  // ArsenalInfoBar.cpp
  void BindInfoBar();
  void OfferWeapon();
  void OfferBooster();
  void OfferSkin();
  void OfferEmoji();
  void DescribeWeapon();
  void ShowOffer(bool shown);
  void ShowLevelNote();
  void SetPurchaseAmount(int amount);
  void TakeRecordFrom(const Tab& tab);

  HomeScreenMenu& m_Home;

  Tab m_Boosters, m_Weapons, m_Skins, m_Emojies;
  ItemType m_ArsenalItemType = ItemType::Booster;
  Ref<RectTransform> m_InventoryPanel;
  Ref<Button> m_BackToHomeScreenButton;
  Ref<SceneObject> m_LeftWeaponTabsPanel;
  Ref<Toggle> m_LeftToggleTennis, m_LeftToggleAcid, m_LeftToggleFire, m_LeftToggleCannon;
  Ref<CanvasGroup> m_Notification_WeaponType;
  Ref<SceneObject> m_CurrentDraggingItem;
  Action m_ResetEquippedSlotAction;

  std::map<std::string, int> m_EquipedItemsLocal;
  std::array<Ref<SceneObject>, kBoosterSlots> m_EquipedItemPos;
  std::array<Ref<SceneObject>, kEmojiSlots> m_EquipedEmojiesPos;
  std::array<Ref<EquipedUiItem>, kBoosterSlots> m_EquipedBoosters;
  std::array<Ref<EquipedUiItem>, kEmojiSlots> m_EquipedEmojies;
  std::array<Ref<EquipedUiItem>, kCrewSize> m_EquipedWeapons, m_EquipedSkins;
  Ref<SceneObject> m_CharacterWorldPosPanel;
  std::array<Ref<SceneObject>, kCrewSize> m_CrewMemberPos, m_CrewBg;
  std::array<Ref<CrewMember>, kCrewSize> m_CrewMembers;
  bool m_CrewMembersPopulated = false;

  Ref<SceneObject> m_ArsenalItemInfo, m_CostPanel, m_SetAmountBar, m_Owned, m_LevelNote;
  Ref<Label> m_ItemDisplayName, m_ItemExtraDescription, m_AmountText, m_CostValueText;
  Ref<Image> m_CurrencyIcon, m_ItemDescriptionImage;
  Ref<Button> m_DecreaseAmountBtn, m_IncreaseAmountBtn, m_BuyItemButton, m_ItemDetonationButton, m_InfoButton;
  InventoryItemData m_SelectedItemData;
  int m_SelectedItemIndex = 0;
  int m_PurchaseAmount = 1;
  /// The family of the last weapon that the bar showed.
  WeaponType m_WeaponType = WeaponType::None;
};

}  // namespace driftshot
