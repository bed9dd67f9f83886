/*
 * Builds the ranking screen: the player's own card and a reward box on top, the league table
 * below. The LeaderboardPanel component is created first, and the widgets then store themselves in
 * its fields through Into and Link as they are built. Rows work the same way with a
 * RankingItemCellView of their own, made by RankingRow, which LeagueTable receives as a function.
 */
#include <fmt/format.h>

#include "battle/setup/PlayerPersonalInfo.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/profile/ProfileTemplates.hpp"
#include "scenes/templates/progress/ProgressTemplates.hpp"
#include "windows/league/LeaderboardPanel.hpp"

namespace driftshot {
namespace {

constexpr int kMedals = 3;
// The height of the reward box, and with 14 more the top inset of the table, so the table moves
// down when the box grows.
constexpr float kHeadHeight = 160.f;

// Link finds a part of the league row by name and stores it in the view, so "Rank", "Name" and
// "Score" must match the names LeagueRow gives its parts.
Builder RankingRow(int position) {
  const Kit::Widget root = LeagueRow().With<RankingItemCellView>();
  RankingItemCellView& row = *root.Get<RankingItemCellView>();
  row.SelfColor = Color::Hex(0xffd95e);
  row.OtherColors = kWhite;
  root.Link("Rank", row.RankIndex)
      .Link("Name", row.Username)
      .Link("Score", row.Score)
      .Into(row.BackgroundCommon)
      .Children({
          Kit::Picture("Level", Left(126, 3).Size(72)).Into(row.UserIcon),
          Kit::Picture("Flag", Left(212, 3).Size(76, 58)).Into(row.UserFlag),
      });
  // Positions 1 to 3 get a medal, position 2 for example "SpriteBase/Ranks/Rank2", and position 4
  // gets none. The choice is made once, at building time, so a row belongs to its position and
  // can't be moved to another.
  if (position <= kMedals)
    root.Child(Kit::Picture("Medal", Right(-310, 3).Size(80), fmt::format("SpriteBase/Ranks/Rank{}", position)));
  return root;
}

Builder RewardBox(LeaderboardPanel& panel) {
  // Clear of the prize, which is centred on 100 and 156 wide and so ends at 178. The timer takes
  // this whole area, and the description and the claim button lie within it, so the timer is meant
  // to alternate with them; each has its own field for that.
  const Place beside = Stretch(196, 12, 28, 20);
  panel.m_DefaultRewardIcon = "SpriteBase/LootBox/LootBox";
  return Kit::Panel("RewardPanel", TopRight().Size(680, kHeadHeight), Kit::Surface::Plum)
      .Children({
          Kit::Rays("Rays", CentredOn({0.f, 0.5f}, 100, 4).Size(200)),
          Kit::Picture("Prize", CentredOn({0.f, 0.5f}, 100, 6).Size(156))
              .With<Kit::IdleMotion>({.rock = 4.f, .period = 2.f})
              .Into(panel.m_RewardIcon),
          Kit::Box("Timer", beside)
              .Into(panel.m_TimerContainer)
              .Children({
                  Kit::Text("Hint", TopBand(54), Loc("LEAGUE_PrizeIn"), Kit::Body(34).Tinted(Palette::Cream)),
                  Kit::CurrencyPill("Clock", Bottom(6, 6).Size(430, 62), Kit::Icon("Clock"))
                      .Link("Text", panel.m_TimerText),
              }),
          Kit::Text("Description", Stretch(196, 20, 286, 28), "", Kit::Body(38).Tinted(Palette::Cream))
              .Into(panel.m_RewardPanelDescriptionText),
          Kit::Box("Claim", Right(-26, 4).Size(250, 112))
              .Into(panel.m_ClaimButtonContainer)
              .Child(Kit::TextButton("ClaimButton", Centre().Size(250, 112), Tone::Green, Loc("GENERAL_Claim"))
                         .Into(panel.m_ClaimButton)),
      });
}

}  // namespace

Builder RankingPanel() {
  // The component has to exist before any widget is built, since the reference below is what they
  // write their links into.
  const Builder root = Kit::Box("LeaderboardPanel").With<LeaderboardPanel>();
  LeaderboardPanel& panel = *root.Get<LeaderboardPanel>();

  const Kit::Window window(
      "League", {.size = {1440, 870}, .title = Loc("HOME_Ranking"), .ribbon = Tone::Purple, .closeButton = false});
  window.frame.Get<RectTransform>()->SetAnchoredPosition({0.f, -84.f});
  window.body.Children({
      CaptainCard("OwnCard", TopLeft(6, -4).Size(600, 144)).Into(panel.m_PlayerCard),
      RewardBox(panel),
      LeagueTable(Stretch(0, kHeadHeight + 14, 0, 0), RankingRow)
          .Link("Content", panel.m_ScrollerContainer)
          .Link("Centre", panel.m_ScrollerCenter),
  });
  // The window's body is already filled by now and comes along with its frame. The shade goes
  // first, to lie behind the window. The window has no close button, so the back button is the way
  // out.
  root.Children({
      Kit::Backdrop("Shade", 0.35f),
      window.frame,
      Kit::RoundButton("BackButton", TopLeft(28, -20).Size(124, 130), Tone::Blue, Kit::Icon("Home"))
          .Into(panel.m_BackToHomeScreenButton),
  });
  return Kit::SafeBox("HomeScreenRankingPanelComponent").Child(root);
}

}  // namespace driftshot
