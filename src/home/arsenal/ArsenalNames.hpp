/*
 * Holds the strings that the panel passes to Find, BindButton and BindToggle when it is built, and
 * to Find and FindChild later for its lesson. Fixed names are constants, while the widgets that
 * every kind of item has are named by a kind plus a suffix. The lookup happens at run time, so a
 * value that differs from the layout by one letter still compiles and fails only when the panel
 * looks for it.
 */
#pragma once

#include <string>
#include <string_view>

/// The names by which the arsenal finds the widgets that its layout makes.
namespace driftshot::ArsenalNames {

// Goes to the base class's constructor as the name of the panel, while most of the other names are
// looked up afterwards.
inline constexpr const char* kPanel = "HomeScreenArsenalDressRoomPanelComponent";
inline constexpr const char* kInventoryPanel = "InventoryPanel";
inline constexpr const char* kBackToHomeScreenButton = "BackToHomeScreenButton";
inline constexpr const char* kGoToTechTree = "GoToTechTree";
inline constexpr const char* kLeftWeaponTabs = "LeftWeaponTabs";
inline constexpr const char* kToggleTennis = "ToggleTennis";
inline constexpr const char* kToggleAcid = "ToggleAcid";
inline constexpr const char* kToggleFire = "ToggleFire";
inline constexpr const char* kToggleCannon = "ToggleCannon";
inline constexpr const char* kHighlightNotificatonWeapon = "HighlightNotificaton_Weapon";
// The hint that the booster lesson hides while its guide is up.
inline constexpr const char* kVacant = "Vacant";
/// The frame round a row of slots.
inline constexpr const char* kRack = "Rack";
inline constexpr const char* kArsenalItemInfo = "ArsenalItemInfo";
inline constexpr const char* kItemDisplayName = "ItemDisplayName";
inline constexpr const char* kItemExtraDescription = "ItemExtraDescription";
inline constexpr const char* kItemDescriptionImage = "ItemDescriptionImage";
inline constexpr const char* kInfoButton = "InfoButton";
inline constexpr const char* kOwned = "Owned";
inline constexpr const char* kLevelNote = "LevelNote";
inline constexpr const char* kCostPanel = "CostPanel";
inline constexpr const char* kCostValueText = "CostValueText";
inline constexpr const char* kCurrencyIcon = "CurrencyIcon";
inline constexpr const char* kSetAmountBar = "SetAmountBar";
inline constexpr const char* kAmountText = "AmountText";
inline constexpr const char* kDecreaseAmountBtn = "DecreaseAmountBtn";
inline constexpr const char* kIncreaseAmountBtn = "IncreaseAmountBtn";
inline constexpr const char* kBuyItemButton = "BuyItemButton";
inline constexpr const char* kItemDetonationButton = "ItemDetonationButton";
inline constexpr const char* kCharacterWorldPosPanel = "CharacterWorldPosPanel";

/// A kind of item's tab, its inventory and the list in it, by the kind's name.
inline std::string KindTab(std::string_view kind) { return std::string(kind) + "TabToggle"; }
// The kind is the plural that BindTab is given: "Boosters" makes "BoostersInventory", so "Booster"
// would find nothing of that name.
inline std::string KindInventory(std::string_view kind) { return std::string(kind) + "Inventory"; }
inline std::string KindScroller(std::string_view kind) { return std::string(kind) + "Scroller"; }

}  // namespace driftshot::ArsenalNames
