/*
 * Fills and runs the offer window for both a caught carrier and the mystery box, with the kind
 * deciding texts, visible parts and whether time stops. SetData stores the kind first, since the
 * steps after it read it, and ends by binding the buttons. Accepting leaves the window open: the
 * last box flies its currency at once, while for the other kinds the opener's action decides what
 * follows. The flight's landing then runs OnComplete, which closes the window.
 */
#include "windows/gifts/MessageGiftDeliveryAd.hpp"

#include "battle/screen/InGameMenu.hpp"
#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/design/TemplateList.hpp"
#include "effects/currency/RewadCoins.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {
namespace {

using Kind = MessageGiftDeliveryAd::GiftDeliveryType;

constexpr const char* kBoxTitleKey = "POPUP_MysteryBoxTitle";
constexpr const char* kAcceptKey = "GENERAL_Get Free";
constexpr const char* kDiscardKey = "POPUP_DISCARD_CATCH";

constexpr int kFewestIcons = 15;
constexpr int kMostIcons = 19;

RewadCoins::Type CurrencyShownBy(const MessageGiftDeliveryAd& offer) {
  // Reads back what ShowPrize set, so SetData must have run. ActiveSelf is asked because the row
  // around the icons is hidden for some kinds, while the icon's own flag still holds.
  return offer.SoftIcon->ActiveSelf() ? RewadCoins::Type::SC : RewadCoins::Type::HC;
}

void ReturnCounters() {
  if (const Ref<HomeScreenMenu> home = UiManager::Instance().HomeScreenMenu) home->MoveTopBarCurrenciesToInitial();
}

void Localise(Ref<Label> label, const std::string& key) {
  // The text already on the label is handed over with the key, so the labels must be written
  // before this runs. An empty key leaves the label as it is.
  if (!key.empty()) LocaleManager::SetLocaText(label, key, std::string(label->Text()));
}

}  // namespace

Ref<MessageGiftDeliveryAd> MessageGiftDeliveryAd::Open(GiftDeliveryType type, int amount, bool softCurrency,
                                                       Action onYes, Action onNo) {
  const bool withBlur = type == Kind::SeagullShark;
  const auto offer = PopUpManager::Instance().Show<MessageGiftDeliveryAd>(
      GameManager::Instance().Templates->MessageGiftDeliveryAd, {}, withBlur);
  offer->SetLocaKeys("POPUP_NiceCatch", kAcceptKey, kDiscardKey, "");
  offer->SetData("Nice Catch!", std::to_string(amount), std::move(onYes), std::move(onNo), type, softCurrency,
                 "Discard Catch", "Get Free");
  return offer;
}

void MessageGiftDeliveryAd::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  for (const Ref<Button>& button : {ExitButton, OverlayButton}) OnPress(button, [this] { CloseWindow(); });
  // Without a home screen there is no top bar to move, and the window opens all the same.
  if (const Ref<HomeScreenMenu> home = UiManager::Instance().HomeScreenMenu) {
    home->MoveTopBarCurrenciesTo(Object().Parent()->Get<RectTransform>());
  }
}

void MessageGiftDeliveryAd::CloseWindow() {
  ReturnCounters();
  RunIfSet(OnComplete);
}

void MessageGiftDeliveryAd::SetLocaKeys(std::string locaTitle, std::string locaYes, std::string locaNo,
                                        std::string Message) {
  LocaTitle = std::move(locaTitle);
  LocaYes = std::move(locaYes);
  LocaNo = std::move(locaNo);
  LocaMessage = std::move(Message);
}

void MessageGiftDeliveryAd::SetData(const std::string& Title, const std::string& Amount, Action OnYes, Action OnNO,
                                    GiftDeliveryType type, bool softCurrency, const std::string& NoButtonText,
                                    const std::string& YesButtonText) {
  m_CurrentGiftDeliveryType = type;
  m_FreezeTime = type != Kind::SeagullShark;
  TitleTextUI->SetText(Title);
  MessageTextUI->SetText(Amount);
  PositiveButtonText->SetText(YesButtonText);
  NegativeButtonText->SetText(NoButtonText);

  // The keys have to be chosen before ApplyKeys reads them, and ChooseKeys may also write the box
  // text that ApplyKeys passes on.
  ChooseKeys();
  ShowPrize(softCurrency);
  ApplyKeys();
  BindAnswers(std::move(OnYes), std::move(OnNO));
  FreezeTime();
}

// Sets the scale either way: a carrier's offer puts time back to 1, and does not merely leave it
// alone.
void MessageGiftDeliveryAd::FreezeTime() const { Time::SetScale(m_FreezeTime ? 0.f : 1.f); }

void MessageGiftDeliveryAd::ChooseKeys() {
  switch (m_CurrentGiftDeliveryType) {
    // Keeps the keys that the opener gave, which is why Open calls SetLocaKeys before SetData.
    case Kind::SeagullShark: return;
    case Kind::MysteryBoxNormal: return SetLocaKeys(kBoxTitleKey, kAcceptKey, kDiscardKey, "");
    case Kind::MysteryBoxTopUp:
      MysteryBoxText->SetText("Watch an Ad to top-up your Team Attack!!");
      return SetLocaKeys(kBoxTitleKey, kAcceptKey, kDiscardKey, "POPUP_Watch_An_Ad_TeamATK");
    case Kind::MysteryBoxSecond:
      MysteryBoxText->SetText("Watch a video to open one more Mystery Box!!");
      return SetLocaKeys("POPUP_MysteryBoxOneMore", kAcceptKey, kDiscardKey, "POPUP_Mystery_Box");
    case Kind::MysteryBoxEnd:
      GameManager::Log("IT's the LAST");
      return SetLocaKeys(kBoxTitleKey, "GENERAL_Claim", kDiscardKey, "");
  }
}

void MessageGiftDeliveryAd::ShowPrize(bool softCurrency) const {
  const Kind kind = m_CurrentGiftDeliveryType;
  // Only these two kinds show the closed box with its text. MysteryBoxEnd shows the prize row and
  // confetti, as a carrier's offer does, but without the ad icon.
  const bool isBoxed = kind == Kind::MysteryBoxTopUp || kind == Kind::MysteryBoxSecond;
  SoftIcon->SetActive(softCurrency);
  HardIcon->SetActive(!softCurrency);
  for (const Ref<SceneObject>& part : {HardIcon->Parent(), LeftConfeti, RightConfeti}) part->SetActive(!isBoxed);
  MysteryBox->SetActive(isBoxed);
  MysteryBoxText->Object().SetActive(isBoxed);
  AdButtonIcon->SetActive(kind != Kind::MysteryBoxEnd);
}

void MessageGiftDeliveryAd::ApplyKeys() const {
  if (!LocaMessage.empty()) GameManager::Log("SHOULD LOCALIZE THIS");
  Localise(TitleTextUI, LocaTitle);
  Localise(PositiveButtonText, LocaYes);
  Localise(NegativeButtonText, LocaNo);
  Localise(MysteryBoxText, LocaMessage);
}

void MessageGiftDeliveryAd::BindAnswers(Action onYes, Action onNo) {
  const bool isLast = m_CurrentGiftDeliveryType == Kind::MysteryBoxEnd;
  // A missing refusal hides the button, and so does the last box, which can only be claimed.
  NegativeButton->Object().SetActive(onNo && !isLast);
  OnPress(NegativeButton, [this, onNo] {
    RunIfSet(onNo);
    RunIfSet(OnComplete);
  });
  OnPress(PositiveButton, [this, onYes, isLast] {
    // Once accepted, a tap on the overlay must no longer refuse or close the offer while the claim
    // is under way. The button is turned off so that one press gives one claim.
    OverlayButton->onClick.Clear();
    PositiveButton->SetInteractable(false);
    if (!isLast) return RunIfSet(onYes);
    // The last box has no ad to wait for, so the flight comes first. The opener's action and the
    // restart of time follow when it lands.
    ShowFlyingCurrencyMatch([onYes] {
      RunIfSet(onYes);
      Time::SetScale(1.f);
    });
  });
  // Leaving by the exit or the overlay counts as a refusal, on top of the closing that Show binds
  // to them.
  for (const Ref<Button>& button : {ExitButton, OverlayButton}) button->onClick.Add(this, [onNo] { RunIfSet(onNo); });
}

void MessageGiftDeliveryAd::ShowFlyingCurrencyMain(Action afterFlyingCurrencyAction) {
  // The counter on the home screen is the target, so this needs a current home screen.
  // ReturnCounters is passed as the last step, so the top bar goes back only after the window has
  // closed.
  const Ref<SceneObject> counter = HomeScreenMenu::Current().GetCurrencyTransform(CurrencyShownBy(*this));
  FlyCurrency(counter, std::move(afterFlyingCurrencyAction), ReturnCounters);
}

void MessageGiftDeliveryAd::ShowFlyingCurrencyMatch(Action afterFlyingCurrencyAction) {
  FlyCurrency(UiManager::Instance().InGameMenu->ReturnPlayerRankIconTransform(), std::move(afterFlyingCurrencyAction));
}

// The window may have been closed by the time that the flight ends, and the game's time may be standing still.
void MessageGiftDeliveryAd::FlyCurrency(Ref<SceneObject> target, Action after, Action last) {
  // The steps are held by value and not through `this`. The caller's action runs first, then the
  // closing, then the tidying up; unset ones are passed over.
  const Action onLanded = [after, close = OnComplete, last] {
    for (const Action& step : {after, close, last}) RunIfSet(step);
  };
  const int icons = Random::Range(kFewestIcons, kMostIcons + 1);
  RewadCoins::instance()->Animate(CurrencyShownBy(*this), SoftIcon->Position2D(), target, icons, onLanded).Unscaled();
}

}  // namespace driftshot
