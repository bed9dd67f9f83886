#pragma once

#include "core/menus/PopUp.hpp"

namespace driftshot {

class Button;

/// A window that offers what the player has caught, as a match sees it. The gift window is the one.
class OfferWindow : public PopUp {
 public:
  enum class GiftDeliveryType {
    SeagullShark,
    /// The box's currency.
    MysteryBoxNormal,
    /// A full team attack.
    MysteryBoxTopUp,
    /// Another box, unopened.
    MysteryBoxSecond,
    /// What was in that, which is only left to collect.
    MysteryBoxEnd,
  };

  /// Flies the currency to the match's top bar, and then closes the window.
  virtual void ShowFlyingCurrencyMatch(Action afterFlyingCurrencyAction) = 0;

  /// Set by the template.
  Ref<Button> PositiveButton;
  /// Closes it.
  Action OnComplete;
};

}  // namespace driftshot
