#pragma once

#include <string>

#include "battle/hazards/OfferWindow.hpp"

namespace driftshot {

class Label;

/// Offers what the player has caught: a carrier's bag at home, or the mystery box in a battle.
class MessageGiftDeliveryAd : public OfferWindow {
 public:
  /// Opens one with the usual texts.
  static Ref<MessageGiftDeliveryAd> Open(GiftDeliveryType type, int amount, bool softCurrency, Action onYes,
                                         Action onNo);

  void Show(Action onComplete) override;
  void CloseWindow();

  /// Comes before `SetData`. The mystery box's kinds bring keys of their own.
  void SetLocaKeys(std::string locaTitle, std::string locaYes, std::string locaNo, std::string Message);
  /// The mystery box's kinds stop the game's time, which their opener must set going again.
  void SetData(const std::string& Title, const std::string& Amount, Action OnYes, Action OnNO, GiftDeliveryType type,
               bool softCurrency, const std::string& NoButtonText, const std::string& YesButtonText);
  void FreezeTime() const;

  // Both fly the currency to the top bar, and then close the window.
  void ShowFlyingCurrencyMain(Action afterFlyingCurrencyAction = {});
  void ShowFlyingCurrencyMatch(Action afterFlyingCurrencyAction = {}) override;

  // Set by the template
  Ref<Label> TitleTextUI;
  /// The amount.
  Ref<Label> MessageTextUI;
  Ref<Label> MysteryBoxText;
  Ref<Label> PositiveButtonText;
  Ref<Label> NegativeButtonText;
  Ref<Button> ExitButton;
  Ref<Button> OverlayButton;
  Ref<Button> NegativeButton;
  /// Their parent is the row that holds the amount.
  Ref<SceneObject> SoftIcon;
  Ref<SceneObject> HardIcon;
  Ref<SceneObject> MysteryBox;
  Ref<SceneObject> AdButtonIcon;
  Ref<SceneObject> LeftConfeti;
  Ref<SceneObject> RightConfeti;

 private:
  void ChooseKeys();
  void ShowPrize(bool softCurrency) const;
  void ApplyKeys() const;
  void BindAnswers(Action onYes, Action onNo);
  void FlyCurrency(Ref<SceneObject> target, Action after, Action last = {});

  GiftDeliveryType m_CurrentGiftDeliveryType = GiftDeliveryType::SeagullShark;
  std::string LocaTitle;
  std::string LocaYes;
  std::string LocaNo;
  std::string LocaMessage;
  bool m_FreezeTime = false;
};

}  // namespace driftshot
