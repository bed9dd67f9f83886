#pragma once

#include <vector>

#include "data/league/LeaderboardData.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/timing/WallClock.hpp"
#include "windows/league/LeagueRows.hpp"

namespace driftshot {

class Button;
class PlayerPersonalInfo;

/// The ranking tab: the league's rows, under a loot box that is offered once the countdown has run out.
class LeaderboardPanel : public Component {
 public:
  /// Fills it from the league as it stands.
  void SetData();
  void GoBackToHomeScreen();

  /// Offers those rewards or, if there are none, counts down.
  void RewardPanel_Init(const RewardList& rewards);
  void ShowRewardData(const RewardList& rewards);
  void InitCountdown(TimeSpan span);

  void ScrollerPanel_Init(const std::vector<LeaderboardUserData>& users);
  void ScrollToChild(int index);

  // Set by the scene

  Ref<Button> m_BackToHomeScreenButton;
  /// The tab has its own, because the top bar's makes way for it.
  Ref<PlayerPersonalInfo> m_PlayerCard;
  Sprite m_DefaultRewardIcon;
  Ref<Image> m_RewardIcon;
  Ref<Label> m_RewardPanelDescriptionText;
  Ref<RectTransform> m_TimerContainer;
  Ref<Label> m_TimerText;
  Ref<RectTransform> m_ClaimButtonContainer;
  Ref<Button> m_ClaimButton;
  Ref<RectTransform> m_ScrollerContainer;
  Ref<RectTransform> m_ScrollerCenter;

 private:
  void OnCreate() override;
  void OnDisable() override;

  std::vector<Ref<RankingItemCellView>> m_RankingItemCells;
  LeaderboardFullData m_leaderboardFullData;
};

}  // namespace driftshot
