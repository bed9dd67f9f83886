/*
 * Shows the reward calendar, claims the ready day through the game services and presents what was
 * granted. Show stores the closing action and must run before SetData, which fills the slots and
 * wires the buttons. SetUpSlots picks the slot that can be claimed, and OpenReward, the success or
 * fail call and the tutorial all work from that choice. m_GotReward lets one claim through until
 * SetData runs again. The entrance, the pulse and the closing fade share TweenID, so they can be
 * stopped together.
 */
#include "windows/daily/DailyRewardWindow.hpp"

#include <utility>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/Locate.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/HomeScreenMenu.hpp"
#include "tutorial/TutorialFocusHelper.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kStepPrefix = "MainMenu_";
constexpr std::string_view kStep = "DailyLoginBonus";

constexpr float kGrowSeconds = 0.3f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kSecondsBetweenSlots = 0.005f;
constexpr int kSlotSound = 3;
constexpr float kSlotSoundVolume = 0.1f;
constexpr float kOpeningScale = 0.7f;
constexpr float kPulseDepth = 0.05f;
constexpr float kPulseSeconds = 0.5f;

constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 19;
/// How long the window stays once the coins are on their way.
constexpr float kLingerSeconds = 0.3f;

/// A day's reward is a bundle; empty for anything else.
RewardList ContentsOf(const RewardList& rewards) {
  // Only the first reward is looked at. An empty list or a first reward of another type gives an
  // empty result, which Present treats as nothing to show.
  const auto bundle = rewards.empty() ? nullptr : std::dynamic_pointer_cast<BundleReward>(rewards.front());
  return bundle ? bundle->InnerRewards : RewardList{};
}

// AnimateCurrency sends whatever is neither HC nor XP to the SC counter, so a type added here
// needs its own case there.
bool FliesToCounter(ItemRewardType type) {
  return type == ItemRewardType::HC || type == ItemRewardType::SC || type == ItemRewardType::XP;
}

}  // namespace

void DailyRewardWindow::Show(Action onComplete) {
  ContentGroup->SetAlpha(0.f);
  OnComplete = std::move(onComplete);
}

void DailyRewardWindow::OnDestroy() {
  // The pulse loops for good, so it has to be stopped by hand when the window goes.
  KillTweens(TweenID);
  PopUp::OnDestroy();
}

void DailyRewardWindow::SetData(const std::vector<DayReward>& RewardListData, Action OnHide) {
  TweenAlpha(ContentGroup, 1.f, kFadeSeconds);
  TweenScale(MainInfoUI->Object(), 1.f, kGrowSeconds).From(kOpeningScale).Eased(Ease::OutBack);
  // This is cleared before SetUpSlots, which offers the claim only while it is false.
  m_GotReward = false;
  SetUpSlots(RewardListData);

  ClaimButton->onClick.Add(this, [this] { OpenReward(false); });
  RaiseCue(ClaimButton, Cues::OnButtonPressed);
  // OnComplete is copied here, so a later change to the member does not reach the exit button or
  // the back key.
  const Action leave = [OnHide, close = OnComplete] {
    RunIfSet(OnHide);
    RunIfSet(close);
  };
  OnPress(ExitButton, leave);
  OnBackKey(leave);
}

void DailyRewardWindow::Refresh() { SetUpSlots(DailyRewardsManager::Instance().ReturnRewardList()); }

void DailyRewardWindow::SetUpSlots(const std::vector<DayReward>& days) {
  const DailyRewardResult& calendar = DailyRewardsManager::Instance().ReturnDailyRewardResult();
  // Stops the endless pulse of an earlier fill, which would otherwise go on scaling a slot that
  // may no longer be the ready one.
  KillTweens(TweenID);
  CurrentActiveRewardCellItem = nullptr;

  const Sequence entrance(this);
  // Carries each day's status to the next one, for days that StatusOfDay settles by the day
  // before. Claimed is what the first day falls back on.
  DayStatus status = DayStatus::Claimed;
  for (int i = 0; i < std::ssize(DailyRewardSlots); ++i) {
    DailyRewardCellItem& slot = *DailyRewardSlots[i];
    // Slots beyond the end of the calendar are hidden, and days beyond the last slot are not
    // shown.
    slot.Object().SetActive(i < std::ssize(days));
    if (i >= std::ssize(days)) continue;

    const DayReward& day = days[i];
    status = StatusOfDay(day.Day, calendar, status);
    slot.SetData({day.Day, day.RewardItems, day.Day == calendar.CurrentLevel + 1, status}, [this] { Refresh(); });
    if (status == DayStatus::ReadyToClaim) CurrentActiveRewardCellItem = slot;
    BringIn(slot, i, entrance);
  }
  // m_GotReward is not reset by Refresh, so filling the slots again after a claim does not offer a
  // second one.
  OfferClaim(CurrentActiveRewardCellItem && !m_GotReward);

  // The pulse waits for the entrance to end because both scale the same slot. It swings between
  // 0.95 and 1.05, half a second each way.
  entrance.Id(TweenID).OnComplete([this] {
    if (!CurrentActiveRewardCellItem) return;
    const Tween pulse =
        TweenScale(CurrentActiveRewardCellItem->Object(), 1.f + kPulseDepth, kPulseSeconds).From(1.f - kPulseDepth);
    pulse.Eased(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo).Id(TweenID);
    TotorialDailyLoginBonus();
  });
}

void DailyRewardWindow::BringIn(const DailyRewardCellItem& slot, int index, const Sequence& entrance) const {
  // Slot 0 starts at 0.005 s and slot 13 at 0.07 s. Each grows for 0.3 s, so the slots overlap and
  // read as a quick wave.
  const float at = static_cast<float>(index + 1) * kSecondsBetweenSlots;
  entrance.Insert(at, TweenScale(slot.Object(), 1.f, kGrowSeconds).From(0.f).Eased(Ease::OutBack));
  entrance.Insert(at, TweenAlpha(slot.MainGroup, 1.f, kFadeSeconds));
  entrance.InsertCallback(at, [] {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayIndexSound(sound.UI_Sfx.Notifications, kSlotSound, SoundManager::AudioSfx, kSlotSoundVolume);
  });
}

// The player has either a working claim button or a visible exit.
void DailyRewardWindow::OfferClaim(bool possible) const {
  ClaimButton->SetInteractable(possible);
  ExitButton->Object().SetActive(!possible);
}

void DailyRewardWindow::OpenReward(bool isDouble) {
  if (!CurrentActiveRewardCellItem) return;
  // exchange sets the flag and returns its old value, so a second press, or a tutorial tap after a
  // press, stops here and sends no second request.
  if (std::exchange(m_GotReward, true)) return GameManager::Log("2nd Try");

  isDoubleReward = isDouble;
  ClaimButton->SetInteractable(false);
  WaitTransactionController::Instance().StartMessage();
  RaiseCue(this, Cues::OnButtonPressed);
  // Taken from the slot before the request. Present later uses it to choose the chest, which needs
  // more than one reward in the bundle.
  m_IsChest = ContentsOf(CurrentActiveRewardCellItem->RewardData.Rewards).size() > 1;
  Locate::Services().UnlockDailyReward(
      isDouble, [this](const DailyRewardResult& result) { OpenRewardSuccessCall(result); },
      [this](const GameServiceError& error) { OpenRewardFailCall(error); });
}

void DailyRewardWindow::OpenRewardSuccessCall(const DailyRewardResult& result) {
  WaitTransactionController::Instance().StopMessage();
  Locate::Services().UpdateUserCurrencies();
  HomeScreenMenu::Current().PopulateMainMenuEquipedBoosters();
  DailyRewardsManager::Instance().InitialiseManager(result);
  // A result without a granted day, or with a reward that cannot be presented, ends like a
  // failure, so that the exit button appears.
  if (!result.GrantedDay || !Present(result.GrantedDay->RewardItems)) return OpenRewardFailCall({});

  ClaimButton->Object().SetActive(false);
  CurrentActiveRewardCellItem->ShowIsComplete(true);
}

void DailyRewardWindow::OpenRewardFailCall(const GameServiceError&) {
  WaitTransactionController::Instance().StopMessage();
  // m_GotReward stays set, so the claim is not offered again and the player can only leave.
  OfferClaim(false);
}

bool DailyRewardWindow::Present(const RewardList& rewards) {
  using Style = RewardsManager::RewardPopupStyles;
  const RewardList contents = ContentsOf(rewards);
  if (contents.empty()) return false;

  RewardsManager& manager = RewardsManager::Instance();
  const auto item = std::dynamic_pointer_cast<ItemReward>(contents.front());
  // The chest takes any bundle of several rewards. For a single one, HC, SC and XP fly to their
  // counter, other items get the normal popup, a BoxReward gets the roulette, and anything else is
  // refused.
  if (m_IsChest) {
    manager.ShowRewards(Style::Chest, rewards, OnComplete, {});
  } else if (item && FliesToCounter(item->Type)) {
    AnimateCurrency(item->Type);
  } else if (item || std::dynamic_pointer_cast<BoxReward>(contents.front())) {
    manager.ShowRewards(item ? Style::Normal : Style::Roulette, rewards, OnComplete, {});
  } else {
    return false;
  }
  return true;
}

void DailyRewardWindow::AnimateCurrency(ItemRewardType type) {
  using Coins = RewadCoins::Type;
  const Coins coins = type == ItemRewardType::HC ? Coins::HC : type == ItemRewardType::XP ? Coins::XP : Coins::SC;
  RewadCoins::instance()->Animate(coins, CurrentActiveRewardCellItem->RewardIcon->Object().Position2D(),
                                  HomeScreenMenu::Current().GetCurrencyTransform(coins),
                                  Random::Range(kFewestCoins, kMostCoins + 1), OnComplete, 1.f, "DailyCoins");
  // The fade waits 0.3 s so that the coins are seen leaving the slot. OnComplete then closes the
  // window.
  TweenAlpha(MainInfoGroup, 0.f, kFadeSeconds).Delay(kLingerSeconds).Id(TweenID).OnComplete(OnComplete);
}

void DailyRewardWindow::OnResetPressed() {
  // Both outcomes end here. On success the manager has already been given the new calendar, which
  // Refresh reads back from it. On failure the slots are filled from the one it had.
  const auto finish = [this] {
    WaitTransactionController::Instance().StopMessage();
    Refresh();
  };
  const auto onSolved = [finish](const DailyRewardResult& result) {
    DailyRewardsManager::Instance().InitialiseManager(result);
    finish();
  };
  WaitTransactionController::Instance().StartMessage();
  Locate::Services().SolveDailyLate(SolveTooLateOption::Reset, onSolved,
                                    [finish](const GameServiceError&) { finish(); });
}

void DailyRewardWindow::TotorialDailyLoginBonus() {
  constexpr float kDelay = 0.3f;
  // This runs only after the entrance, by which time the player may have claimed or begun to
  // leave.
  if (!CurrentActiveRewardCellItem || m_GotReward || IsClosing()) return;
  if (Locate::Player().TutorialStageCheckComplete(kStepPrefix, kStep)) return;

  TutorialFocusHelper::Instance().ShowDailyLoginFocus(
      CurrentActiveRewardCellItem->Object().Get<RectTransform>(), ClaimButton->Rectangle().ParentRect(),
      // The hole takes the tap that was meant for the button beneath, and so claims in its stead.
      [self = Ref(this)] {
        // The step is stored even if the window has gone by the time of the tap. The Ref is
        // checked before the claim for that reason.
        Locate::Player().TutorialStageSetComplete(kStepPrefix, kStep);
        if (self && !self->IsClosing()) self->OpenReward(false);
      },
      kDelay);
}

}  // namespace driftshot
