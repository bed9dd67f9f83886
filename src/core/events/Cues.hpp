#pragma once

#include <array>
#include <string_view>

#include "engine/base/Ref.hpp"

namespace driftshot {

/// The names of the events on the `EventManagerScriptable`.
namespace Cues {
inline constexpr std::string_view OnButtonPressed = "OnButtonPressed";
inline constexpr std::string_view OnWIndwonOpenUI = "OnWIndwonOpenUI";
inline constexpr std::string_view OnWIndwonCloseUI = "OnWIndwonCloseUI";
inline constexpr std::string_view OnWinEvent = "OnWinEvent";
inline constexpr std::string_view OnLostEvent = "OnLostEvent";
inline constexpr std::string_view OnBuyItem = "OnBuyItem";
inline constexpr std::string_view OnLevelUp = "OnLevelUp";
inline constexpr std::string_view OnAchievement_1 = "OnAchievement_1";
inline constexpr std::string_view OnClaimRewardButtonCoins = "OnClaimRewardButtonCoins";

inline constexpr std::array kAll = {OnButtonPressed, OnWIndwonOpenUI, OnWIndwonCloseUI,
                                    OnWinEvent,      OnLostEvent,     OnBuyItem,
                                    OnLevelUp,       OnAchievement_1, OnClaimRewardButtonCoins};
}  // namespace Cues

/// Raises a cue on the game manager's named-event bus: `RaiseCue(this, Cues::OnButtonPressed)`.
void RaiseCue(Owner sender, std::string_view cue);

}  // namespace driftshot
