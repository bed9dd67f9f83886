#pragma once

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"

namespace driftshot {

/// A canvas of its own, over the windows, with the scene's `RewadCoins`. Add it to the scene as a root.
Builder FlyingCurrencyLayer();

/// A `CurrenciesUI`: three buttons in a row, 940 x 96, named "ExpButton", "ScButton" and "HcButton". Each has an icon
/// for rewards to fly to ("ExpIcon", "ScIcon", "HcIcon") and a text ("ExpText", "ScText", "HcText").
Builder CurrencyCounters(const Place& place);

/// A hidden `NotificationPanel` that covers its parent.
Builder NotificationLine();

/// A `UI_FlashEffect` that covers its parent, unseen until it is fired, and lets the pointer through.
Builder ScreenFlash();

/// A hidden `EmojiControllerUI`, 190 x 190. It hangs from its tail, whose tip is at the anchored point of `place` and
/// points up and towards that side's edge of the screen: put it under the side's portrait.
Builder EmojiBubble(int side, const Place& place);

}  // namespace driftshot
