// The daily loot box on the match's last screen.

#include <fmt/format.h>

#include "battle/screen/InGameMatchEndComponent.hpp"
#include "battle/screen/MatchEndNames.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/Menu.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "effects/widgets/ItemCells.hpp"
#include "effects/widgets/NotificationPanel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

using enum GameTools::BaseColorType;
constexpr auto kRoulette = RewardsManager::RewardPopupStyles::Roulette;

// Called for either outcome of opening or doubling the box, so the waiting message does not
// outlast the answer.
void StopWaiting() { WaitTransactionController::Instance().StopMessage(); }

/// Currencies are not in the catalog, and the catalog does not know how many of an item were won.
std::shared_ptr<ItemReward> PrizeOf(const LootBoxResult& result) {
  std::shared_ptr<ItemReward> prize;
  if (result.Type == RewardType::Currency) {
    // Built by hand from the id, which also names the picture: an id of "SC" would give
    // "SpriteBase/Currencies/SC".
    prize = std::make_shared<ItemReward>(CurrencyRewardType(result.ItemId));
    prize->ID = result.ItemId;
    prize->IconPath = "SpriteBase/Currencies/" + result.ItemId;
  } else {
    prize =
        std::dynamic_pointer_cast<ItemReward>(GameServiceController::api().ConvertCatalogItemToReward(result.ItemId));
  }
  prize->Amount = result.Amount;
  return prize;
}

}  // namespace

std::string HoursAndMinutes(TimeSpan time) {
  // Negative times are raised to zero first and read "00h:00m". Seconds are dropped, so 5 h 7 min
  // 59 s gives "05h:07m", and hours do not wrap at a day: 26 h gives "26h:00m".
  const std::chrono::hh_mm_ss clock(std::max(time, TimeSpan::zero()));
  return fmt::format("{:02}h:{:02}m", clock.hours().count(), clock.minutes().count());
}

void InGameMatchEndComponent::BindLootBox() {
  m_LootInfoLayout = Find<RectTransform>(MatchEndNames::kLootInfoLayout);
  // The same object as above, looked up for its second component: the rectangle is punched, the
  // group is faded.
  m_LootInfoCanvasGroup = Find<CanvasGroup>(MatchEndNames::kLootInfoLayout);
  m_GetFreeBtn = BindButton(MatchEndNames::kGetFreeBtn, {this, &InGameMatchEndComponent::WatchAdForReward});
  m_GetFreeButtonBackground = m_GetFreeBtn->Object().GetInChildren<BaseItemCell_V2>(Inactive::Include);
  GetFreeButtonText = Find<Label>(MatchEndNames::kGetFreeButtonText);
  m_RewardBoxImg = Find<Image>(MatchEndNames::kRewardBoxImg);
  m_AdIcon = Find<RectTransform>(MatchEndNames::kAdIcon);
  m_LootboxRemainingText = Find<Label>(MatchEndNames::kLootboxRemainingText);
  m_RemainTimeText = Find<Label>(MatchEndNames::kRemainTimeText);
}

void InGameMatchEndComponent::CheckForLootBox(bool claimed) {
  // Keeps the box out of sight until the services answer; SetLootBoxState brings it back, with or
  // without a result.
  m_LootInfoCanvasGroup->SetAlpha(0.f);
  Locate::Services().IsLootBoxReady(
      [this, claimed](const LootBoxReadyResult& result) { SetLootBoxState(m_won, &result, claimed); },
      [this](const GameServiceError&) { SetLootBoxState(m_won, nullptr, false); });
}

void InGameMatchEndComponent::SetLootBoxState(bool isWin, const LootBoxReadyResult* result, bool claimed) {
  // The answer can arrive after the panel has gone, so this comes before any widget is touched.
  if (!PanelObj || !m_LootInfoLayout) return;
  // A loser still sees the box, greyed and without a button. Without a result the button goes as
  // well, since nobody knows whether a box is ready.
  m_GetFreeBtn->Object().SetActive(isWin && result);
  m_LootboxRemainingText->Object().SetActive(result && result->Capacity != 0);
  if (!result) return m_LootInfoCanvasGroup->SetAlpha(1.f);

  TweenAlpha(m_LootInfoCanvasGroup, 1.f, 0.1f).From(0.f);
  PunchScale(m_LootInfoLayout->Object(), 0.2f, 0.2f);
  m_LootboxRemainingText->SetText(fmt::format("{}/{}", result->UsedCount, result->Capacity));
  m_RewardBoxImg->SetGreyscale(!isWin);
  m_AdIcon->Object().SetActive(false);
  if (!isWin) return;
  // Comes before the look at IsReady: a box that was just opened should read as claimed and not
  // show the wait for the next one.
  if (claimed) return ShowBoxClaimed();
  ShowBoxOnOffer(result->IsReady);
}

void InGameMatchEndComponent::ShowBoxClaimed() {
  GetFreeButtonText->Object().SetActive(true);
  LocaleManager::SetLocaText(GetFreeButtonText, "GENERAL_Success", "Claimed");
  m_GetFreeBtn->SetInteractable(false);
  m_GetFreeButtonBackground->SetColor(ORANGE);
}

void InGameMatchEndComponent::ShowBoxOnOffer(bool ready) {
  m_GetFreeBtn->SetInteractable(ready);
  m_GetFreeButtonBackground->SetColor(ready ? ORANGE : GREY);
  GetFreeButtonText->Object().SetActive(ready);
  m_RemainTimeText->Object().SetActive(!ready);
  // Written once for each call; the time does not tick down while the screen stays open.
  if (!ready)
    m_RemainTimeText->SetText(
        HoursAndMinutes(MissionsManager::Instance().ReturnMissionRemainingTime(TimeScope::Daily)));
}

void InGameMatchEndComponent::WatchAdForReward() {
  // Must come before the box is opened. A coin count still running would write its old numbers
  // over the balance that onOpened puts on the labels.
  KillTweens();
  OnAdCompletedSuccessfully();
  RaiseCue(m_GetFreeBtn, Cues::OnButtonPressed);
}

void InGameMatchEndComponent::OnAdCompletedSuccessfully() {
  // The exchange sets the flag and returns its former value, so the first call passes and later
  // ones stop here. That matters because both the button and InGameMenu::OnRewardedAdSuccess lead
  // to this method.
  if (std::exchange(m_GotLootBox, true)) return;
  m_GetFreeBtn->SetInteractable(false);

  const auto onOpened = [this](const LootBoxResult& result, const RewardList& rewards) {
    StopWaiting();
    // Kept for OnAdDoubleRewardSuccess, which has nothing to double without it.
    SaveRewardResult(result);
    UpdateCurrencyTexts();
    RewardsManager::Instance().ShowRewards(kRoulette, rewards, {}, {});
    CheckForLootBox(true);
  };
  Locate::Services().OpenLootBox(onOpened, [this](const GameServiceError&) { ShowBoxFailure(); });
}

void InGameMatchEndComponent::ShowBoxFailure() {
  StopWaiting();
  const auto notice = p_ParentMenu->Object().GetInChildren<NotificationPanel>(Inactive::Include);
  notice->SetNotification(LocaleManager::GetLocaString("GENERAL_TryAgain", "Please try again."),
                          [this] { LoseGoToMainMenu(); });
}

void InGameMatchEndComponent::OnAdDoubleRewardSuccess() {
  // The order counts: with no result stored, the test stops before the exchange, and the one
  // doubling is not used up.
  if (!m_LootResult || std::exchange(m_GotDoubleReward, true)) return;
  // A stored amount of 50 becomes 100 here and is shown at once, while the currency labels wait
  // for onDoubled.
  m_LootResult->Amount *= 2;
  RewardsManager::Instance().ShowNormalRewardPopUp(PrizeOf(*m_LootResult));

  const auto onDoubled = [this] {
    StopWaiting();
    UpdateCurrencyTexts();
  };
  Locate::Services().DoubleLootBoxReward(onDoubled, [](const GameServiceError&) { StopWaiting(); });
}

void InGameMatchEndComponent::ShowLootBox(const LootBoxResult& lootboxResult) {
  m_BaseRewardList = {std::make_shared<BoxReward>(BoxRewardType::LootBox, PrizeOf(lootboxResult))};
  // ClaimX2 works on the result stored by SaveRewardResult and not on the one passed in here, so
  // that must have been saved before the player accepts.
  RewardsManager::Instance().ShowRewards(kRoulette, m_BaseRewardList, {}, [this] { ClaimX2(); });
  CheckForLootBox(false);
}

void InGameMatchEndComponent::OnAdFail() { StopWaiting(); }

}  // namespace driftshot
