/*
 * Fills the ranking tab and switches its upper panel between a claimable loot box and a countdown.
 * SetData takes a copy of the league's data, then sets the panel and the rows from it.
 * RewardPanel_Init is the hub: a list of rewards leads to the claim button, an empty one to the
 * countdown, and both the claim's callback and the countdown's end come back to it.
 */
#include "windows/league/LeaderboardPanel.hpp"

#include <algorithm>

#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/MenuComponent.hpp"
#include "data/Locate.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/profile/PlayerProfileData.hpp"
#include "windows/TimeLeft.hpp"

namespace driftshot {
namespace {

RankingItemData RowOf(const LeaderboardUserData& user, int place) {
  const PlayerDataSO& player = Locate::Player();
  // The player's own row takes its name, flag and badge from the local profile, not from the
  // league's entry. The score is the league's for everyone.
  const bool own = user.PlayerID == player.USERID();
  return {
      .PlayerID = user.PlayerID,
      .Place = place,
      .Score = user.Score,
      .PlayerName = own ? LocaleManager::GetLocaString("LEAGUE_You", "You") : user.Name,
      .UserFlag = FlagOf(own ? player.PLAYERCOUNTRYCODE : user.Country),
      .UserIcon = BadgeOfLevel(own ? player.PlayerLvl() : user.Level),
  };
}

}  // namespace

void LeaderboardPanel::OnCreate() {
  m_RankingItemCells = m_ScrollerContainer->Object().GetAllInChildren<RankingItemCellView>();
  m_BackToHomeScreenButton->onClick.Add(this, &LeaderboardPanel::GoBackToHomeScreen);
}

// The countdown's callbacks use `this`, so it must not run on while the tab is disabled. SetData
// starts it again if no reward is waiting.
void LeaderboardPanel::OnDisable() { KillTweens(this); }

void LeaderboardPanel::SetData() {
  const LeaderboardManager& league = LeaderboardManager::Instance();
  m_leaderboardFullData = league.ReturnLeaderboardData();
  PlayerProfileData().ShowOn(*m_PlayerCard);
  RewardPanel_Init(league.IsRewardAvailable() ? LeaderboardManager::GetLeaderboardReward().topRewards : RewardList{});
  ScrollerPanel_Init(m_leaderboardFullData.UserDataList);
}

void LeaderboardPanel::GoBackToHomeScreen() {
  HomeScreenMenu& home = HomeScreenMenu::Current();
  home.HideAllPanels();
  home.TurnHomeScreenTopBarTogglesOff();
  home.ShowHomeScreenMainMenuComponent(true);
  home.MoveTopBarCurrenciesToInitial();
  RaiseCue(m_BackToHomeScreenButton, Cues::OnButtonPressed);
}

void LeaderboardPanel::RewardPanel_Init(const RewardList& rewards) {
  const bool offered = !rewards.empty();
  // Puts the plain icon back first; ShowRewardData replaces it when there is something to claim.
  m_RewardIcon->SetSprite(m_DefaultRewardIcon);
  m_ClaimButtonContainer->Object().SetActive(offered);
  m_RewardPanelDescriptionText->Object().SetActive(offered);
  m_TimerContainer->Object().SetActive(!offered);
  if (offered) return ShowRewardData(rewards);
  InitCountdown(LeaderboardManager::Instance().ReturnLeaderboardRemainingTime());
}

void LeaderboardPanel::ShowRewardData(const RewardList& rewards) {
  m_RewardIcon->SetSprite("SpriteBase/LootBox/LootBox");
  LocaleManager::SetLocaText(m_RewardPanelDescriptionText, "HC_PACK_LOOTBOX", "LootBox");

  // The claim may be answered after the tab is gone, hence the Ref. The empty list hides the claim
  // button and starts the next countdown.
  const Action startAgain = [self = Ref(this)] {
    if (self) self->RewardPanel_Init({});
  };
  MenuComponent::SetMethod(m_ClaimButton,
                           [rewards, startAgain] { LeaderboardManager::Instance().Claim(rewards, startAgain); });
}

void LeaderboardPanel::InitCountdown(TimeSpan span) {
  // Whole seconds serve both as the start value and as the length: 90.7 s becomes 90, which falls
  // linearly to 0 in 90 s, one per second.
  const int from = static_cast<int>(std::chrono::floor<std::chrono::seconds>(span).count());
  const auto write = [this](int seconds) {
    m_TimerText->SetText(TimeLeft(std::chrono::seconds(seconds)).DaysToSeconds());
  };

  // An earlier countdown would go on writing to the same label and offer the reward at its own
  // end.
  KillTweens(this);
  write(from);
  TweenNumber(this, from, 0, static_cast<float>(from), write).Eased(Ease::Linear).OnComplete([this] {
    RewardPanel_Init(LeaderboardManager::GetLeaderboardReward().topRewards);
  });
}

void LeaderboardPanel::ScrollerPanel_Init(const std::vector<LeaderboardUserData>& users) {
  // Stops at the shorter of the two: with 30 users and 20 cells, the first 20 are shown. Cells
  // without a user are left untouched.
  for (int i = 0; i < std::min(std::ssize(users), std::ssize(m_RankingItemCells)); ++i) {
    m_RankingItemCells[i]->SetData(RowOf(users[i], i + 1));
    if (users[i].PlayerID == Locate::Player().USERID()) ScrollToChild(i);
  }
}

void LeaderboardPanel::ScrollToChild(int index) { ScrollRowToCentre(*m_ScrollerContainer, index, *m_ScrollerCenter); }

}  // namespace driftshot
