/*
 * Opens and closes the animated windows that explain a weapon family, a booster or the emojis.
 * InfoUI instantiates a window as its child, and BeginWindow builds one closing step that goes to
 * both the back key and the window's buttons. The buttons reach that step through Hide and
 * SlideOut, so the window is destroyed once it has slid away, while the back key runs the step at
 * once. A window starts transparent and appears when SlideIn runs; the weapon carousel turns to
 * its card after that.
 */
#include "home/arsenal/InfoUI.hpp"

#include <algorithm>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/tools/GameTools.hpp"
#include "data/design/TemplateList.hpp"
#include "effects/widgets/WeaponElement.hpp"
#include "engine/base/Services.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {
namespace {

// Measured from the resting height of 0: SlideIn starts here and SlideOut ends here.
constexpr float kHiddenY = -50.f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kQuickFadeSeconds = 0.1f;
constexpr float kTurnSeconds = 0.5f;

/// The picture for each booster, by its id up to the first underscore.
constexpr std::pair<std::string_view, std::string_view> kBoosterPictures[] = {
    {"DYNAMITE", "DYNAMITE"}, {"HAMMER", "SLEDGEHAMMER"}, {"GRENADE", "GRENADE"}, {"GLOVE", "GLOVE"},
    {"BALLSBALL", "BALLS"},   {"MULTIBALL", "MULTIBALL"}, {"ROCKET", "ROCKET"},   {"LURE", "LURE"},
};

struct NewestHost {
  Ref<InfoUI> host;
};

const TemplateList& Templates() { return *GameManager::Instance().Templates; }

}  // namespace

void InfoWindow::OnCreate() { MainInfoGroup->SetAlpha(0.f); }

// Both buttons keep their own copy of `onClosed`. They call the virtual Hide, so the subclass
// decides how fast the window fades.
void InfoWindow::BindButtons(const Action& onClosed) {
  for (const Ref<Button>& button : {ExitButton, OverlayButton}) {
    button->onClick.Add(this, [this, button, onClosed] {
      RaiseCue(button, Cues::OnButtonPressed);
      Hide(onClosed);
    });
  }
}

// The fade lasts as long as the rise, so a step hung on the answered tween runs when the window is
// fully opaque.
Tween InfoWindow::SlideIn() {
  TweenAnchoredY(MainInfoUI, 0.f, kSlideSeconds).From(kHiddenY).Eased(Ease::OutBack).OwnedBy(this);
  return TweenAlpha(MainInfoGroup, 1.f, kSlideSeconds).OwnedBy(this);
}

void InfoWindow::SlideOut(float fadeSeconds, Action onComplete) {
  RaiseCue(this, Cues::OnWIndwonCloseUI);
  // Without this, a close during the opening would leave two animations pulling on the same height
  // and alpha.
  KillTweens(this);
  // A second tap during the fade would otherwise start the closing again.
  MainInfoGroup->SetInteractable(false);
  TweenAlpha(MainInfoGroup, 0.f, fadeSeconds).OwnedBy(this);
  // The callback destroys the window, so it hangs on the move of 0.2 s and not on the fade, which
  // takes 0.1 s for weapons and 0.2 s for pictures.
  TweenAnchoredY(MainInfoUI, kHiddenY, kSlideSeconds).Eased(Ease::OutBack).OwnedBy(this).OnComplete(onComplete);
}

// The focus is cleared first, because GoToScreen sets it only when the strip has finished turning.
// For a type that is no family, the window opens with the strip where it stands.
void InfoWeaponUI::Init(WeaponType type, Action OnComplete) {
  SetFocused(WeaponType::None);
  BindButtons(OnComplete);
  Show(type);
}

void InfoWeaponUI::Show(WeaponType type) {
  SlideIn().OnComplete([this, type] { GoToScreen(type); });
}

void InfoWeaponUI::Hide(Action OnComplete) { SlideOut(kQuickFadeSeconds, std::move(OnComplete)); }

void InfoWeaponUI::GoToScreen(WeaponType type) {
  const int index = GetWeaponSlotIndex(type);
  if (index < 0) return;

  const SceneObject& centre = CenterPoint->Object();
  // The card's distance from the centre, in the centre's own coordinates. A card at 300, with the
  // centre at local x 0, gives a move of -300, which Relative adds to the strip's present
  // position. The at() call throws if the strip has no card for the index.
  const float away = centre.ToLocal(WeaponElements.at(index)->Object().Position2D()).x;
  KillTweens(Container->Object());
  TweenLocalX(Container->Object(), centre.LocalPosition().x - away, kTurnSeconds)
      .Relative()
      .Eased(Ease::OutBack)
      .OwnedBy(this)
      .OnComplete([this, type] { SetFocused(type); });
}

void InfoWeaponUI::SetFocused(WeaponType type) {
  for (const Ref<WeaponElement>& element : WeaponElements) element->IsFocused(element->type == type);
}

// Relies on the families standing together in WeaponType, from TENNIS at index 0 to CANNON at the
// end. The cards must keep the same order.
int InfoWeaponUI::GetWeaponSlotIndex(WeaponType type) {
  const bool isFamily = type >= WeaponType::TENNIS && type <= WeaponType::CANNON;
  return isFamily ? static_cast<int>(type) - static_cast<int>(WeaponType::TENNIS) : -1;
}

void BoosterInfoContent::OnCreate() {
  InfoWindow::OnCreate();
  Message->SetAlpha(0.f);
}

void BoosterInfoContent::InitBoosterInfo(std::string_view boosterID, Action OnHideComplete) {
  BindButtons(OnHideComplete);
  GameManager::Log("BosterID ---- > {}", boosterID);
  // An id such as HAMMER_2 is cut to HAMMER, which picks the SLEDGEHAMMER picture. Without an
  // underscore, find gives npos and substr keeps the whole id.
  const std::string_view prefix = boosterID.substr(0, boosterID.find('_'));
  for (const auto& [booster, picture] : kBoosterPictures) {
    if (booster == prefix) ShowPicture(picture);
  }
}

void BoosterInfoContent::InitEmojiInfo(Action OnHideComplete) {
  Message->SetAlpha(1.f);
  BindButtons(OnHideComplete);
  ShowPicture("EmojiInfo");
}

void BoosterInfoContent::ShowPicture(std::string_view name) {
  CenterImageUI->SetSprite(GameTools::LoadSpriteResources(fmt::format("SpriteBase/InfoSprites/{}", name)));
  Show();
}

void BoosterInfoContent::Show() {
  MainInfoUI->Object().SetActive(true);
  SlideIn();
}

void BoosterInfoContent::Hide(Action OnComplete) { SlideOut(kSlideSeconds, std::move(OnComplete)); }

Ref<InfoUI> InfoUI::instance() { return Service<NewestHost>().host; }
void InfoUI::OnCreate() { Service<NewestHost>().host = this; }

void InfoUI::ShowWeaponINFO(WeaponType type, Action onClosed) {
  // The window is stored before BeginWindow binds the back key, so the closing step finds it to
  // destroy.
  weaponInfo = Templates().WeaponInfoPrefab.Instantiate({Object()})->Get<InfoWeaponUI>();
  weaponInfo->Init(type, BeginWindow(std::move(onClosed)));
}

void InfoUI::ShowBoosterINFO(std::string_view boosterID, Action onClosed) {
  AddPictureWindow().InitBoosterInfo(boosterID, BeginWindow(std::move(onClosed)));
}

void InfoUI::ShowEmojisINFO(Action onClosed) { AddPictureWindow().InitEmojiInfo(BeginWindow(std::move(onClosed))); }

BoosterInfoContent& InfoUI::AddPictureWindow() {
  boosterInfo = Templates().BoosterInfoPrefab.Instantiate({Object()})->Get<BoosterInfoContent>();
  return *boosterInfo;
}

Action InfoUI::BeginWindow(Action onClosed) {
  // In this order, because `onClosed` may bind the back key again and so drop this very closure.
  const Action close = [this, onClosed] {
    DestroyOnComplete();
    // Runs a copy, which lives until the call returns even if the closure holding the captured
    // action is dropped meanwhile.
    RunIfSet(Action(onClosed));
  };
  HomeScreenMenu::Current().SetOnNativeBackButtonAction(close);
  RaiseCue(this, Cues::OnWIndwonOpenUI);
  return close;
}

// One host can open both kinds of window, so each is tested by itself.
void InfoUI::DestroyOnComplete() {
  if (weaponInfo) weaponInfo->Object().Destroy();
  if (boosterInfo) boosterInfo->Object().Destroy();
}

}  // namespace driftshot
