/*
 * Gathers the widget names of the top bar as compile-time constants, which must match the layout
 * letter for letter. BindSlideMenu uses those of the slide menu; the names of its tabs, such as
 * "RaftToggle", are written out there instead.
 */
#pragma once

/// The names by which the home screen's top bar finds the widgets that its layout makes.
namespace driftshot::TopBarNames {

inline constexpr const char* kPanel = "HomeScreenTopBarPanelComponent";
inline constexpr const char* kUserInfoPanel = "UserInfoPanel";
inline constexpr const char* kOpenProfileEditButton = "OpenProfileEditButton";
inline constexpr const char* kPlayerPersonalInfo = "PlayerPersonalInfo";
inline constexpr const char* kCurrenciesParent = "CurrenciesParent";
inline constexpr const char* kCurrenciesGrandParent = "CurrenciesGrandParent";
inline constexpr const char* kSCamount = "SCamount";
inline constexpr const char* kHCamount = "HCamount";
inline constexpr const char* kCoinIconSC = "CoinIconSC";
inline constexpr const char* kCoinIconHC = "CoinIconHC";
inline constexpr const char* kUserMenuPanel = "UserMenuPanel";
inline constexpr const char* kOpenMenuButton = "OpenMenuButton";
inline constexpr const char* kCloseMenuPanelButton = "CloseMenuPanelButton";
// Bound as the second way to close the slide menu, at a quicker speed than kCloseMenuPanelButton.
inline constexpr const char* kOverlayMenuButton2 = "OverlayMenuButton2";
inline constexpr const char* kButtonVerticalLayoutHolder = "ButtonVerticalLayoutHolder";

}  // namespace driftshot::TopBarNames
