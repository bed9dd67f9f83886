#pragma once

#include <string_view>
#include <vector>

#include "data/catalog/ItemKinds.hpp"
#include "engine/scene/Component.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class WeaponElement;

/// What the windows that explain an item share: they slide up, and close by their button or their backdrop.
class InfoWindow : public Component {
 public:
  virtual void Hide(Action OnComplete) = 0;

  // Set by the template
  Ref<RectTransform> MainInfoUI;
  Ref<CanvasGroup> MainInfoGroup;
  Ref<Button> ExitButton;
  Ref<Button> OverlayButton;
  Ref<Label> TitleTextUI;

 protected:
  void OnCreate() override;
  void BindButtons(const Action& onClosed);
  /// Answers the fade.
  Tween SlideIn();
  void SlideOut(float fadeSeconds, Action onComplete);
};

/// A carousel of the four families of weapons.
class InfoWeaponUI : public InfoWindow {
 public:
  void Init(WeaponType type, Action OnComplete);
  void Show(WeaponType type);
  void Hide(Action OnComplete) override;
  /// Moves a family's card to the middle and then focuses it. Without a family, nothing moves.
  void GoToScreen(WeaponType type);
  void SetFocused(WeaponType type);
  /// -1 for no family.
  static int GetWeaponSlotIndex(WeaponType type);

  /// The strip of cards.
  Ref<RectTransform> Container;
  Ref<RectTransform> CenterPoint;
  /// In the order of `WeaponType`.
  std::vector<Ref<WeaponElement>> WeaponElements;
};

/// A picture that explains a booster, or the emojis.
class BoosterInfoContent : public InfoWindow {
 public:
  /// For a booster without a picture the window stays transparent.
  void InitBoosterInfo(std::string_view boosterID, Action OnHideComplete);
  void InitEmojiInfo(Action OnHideComplete);
  void Show();
  void Hide(Action OnComplete) override;

  Ref<Image> CenterImageUI;
  /// Only the emojis have a caption.
  Ref<Label> Message;

 private:
  void OnCreate() override;
  void ShowPicture(std::string_view name);
};

/// Opens those windows, as its children. Each takes over the back key, and runs `onClosed` however it is closed.
class InfoUI : public Component {
 public:
  /// The newest one.
  static Ref<InfoUI> instance();

  void ShowWeaponINFO(WeaponType type, Action onClosed);
  void ShowBoosterINFO(std::string_view boosterID, Action onClosed);
  void ShowEmojisINFO(Action onClosed);
  void DestroyOnComplete();

 private:
  void OnCreate() override;
  /// Binds the back key to a new window's closing step, and answers that step.
  Action BeginWindow(Action onClosed);
  BoosterInfoContent& AddPictureWindow();

  Ref<InfoWeaponUI> weaponInfo;
  Ref<BoosterInfoContent> boosterInfo;
};

}  // namespace driftshot
