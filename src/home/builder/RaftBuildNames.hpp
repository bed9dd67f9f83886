/*
 * Holds the widget names in one place, so that the code that binds the builder's panel and the
 * layout that makes the widgets can agree on them. Fixed names are constants; those that exist
 * once per material are put together from the material's name.
 */
#pragma once

#include <string>
#include <string_view>

/// The names by which the raft builder finds the widgets that its layout makes.
namespace driftshot::RaftBuildNames {

// Widgets are looked up by these strings, so each must match its widget's name letter for letter,
// including odd spellings and underscores. Changing one side alone breaks the lookup.
inline constexpr const char* kPanel = "HomeScreenRaftBuildPanelComponent";
inline constexpr const char* kBackToMainMenuButton = "BackToMainMenuButton";
inline constexpr const char* kRaftBuildClearButton = "RaftBuildClearButton";
inline constexpr const char* kHelpText = "HelpText";
inline constexpr const char* kGoToTechTree = "GoToTechTree";
inline constexpr const char* kLockedTextInfo = "LockedTextInfo";
inline constexpr const char* kRaftPartsBarNew = "RaftPartsBar_New";
inline constexpr const char* kRaftPiecesToggle = "RaftPiecesToggle";
inline constexpr const char* kHullSizeToggle = "HullSizeToggle";
inline constexpr const char* kRaftStickersToggle = "RaftStickersToggle";
inline constexpr const char* kHighlightNotificatonStaticSizes = "HighlightNotificatonStatic_Sizes";
inline constexpr const char* kPiecesScroller = "PiecesScroller";
inline constexpr const char* kDestroyIconRaft = "DestroyIconRaft";
inline constexpr const char* kHullDropZone = "HullDropZone";
inline constexpr const char* kRaftItemInfoShopPanel = "RaftItemInfoShopPanel";
inline constexpr const char* kPriceValue = "PriceValue";
inline constexpr const char* kBuyItemButton = "BuyItemButton";
inline constexpr const char* kBuyItemButtonAds = "BuyItemButtonAds";
inline constexpr const char* kRaftShopPanel = "RaftShopPanel";
inline constexpr const char* kInfoPanelPrice = "InfoPanel_Price";
inline constexpr const char* kInfoPanelName = "InfoPanelName";
inline constexpr const char* kInfoPanelOwnedText = "InfoPanel_OwnedText";
inline constexpr const char* kInfoPanelIcon = "InfoPanel_Icon";
inline constexpr const char* kBuyShopButton = "BuyShopButton";

/// The toggle that shows a material's pieces, and the lock over it, by the material's name.
inline std::string MaterialToggle(std::string_view material) {
  // For "Wood" this gives "ShowWoodRaftPieceToggle". The view is turned into a string first
  // because a literal and a string_view cannot be added.
  return "Show" + std::string(material) + "RaftPieceToggle";
}
// For "Wood" this gives "WoodLock".
inline std::string MaterialLock(std::string_view material) { return std::string(material) + "Lock"; }

}  // namespace driftshot::RaftBuildNames
