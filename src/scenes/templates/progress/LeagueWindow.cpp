/*
 * Builds the league window, and the table and row that it is made of. `LeagueTable` knows nothing
 * of what is in a row: it calls the function it is given once for each position. `WindowRow` is
 * that function here: it starts from the bare `LeagueRow`, finds its parts by name and adds a
 * medal and an arrow.
 */
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/progress/ProgressTemplates.hpp"
#include "windows/league/MessageLeaderboard.hpp"

namespace driftshot {
namespace {

constexpr int kMembers = 20;

// The position is ignored, since the rows are built alike, but the parameter must stay to match
// what `LeagueTable` calls.
Builder WindowRow(int /*position*/) {
  const Kit::Widget root = LeagueRow().With<LeaderboardItem>();
  LeaderboardItem& row = *root.Get<LeaderboardItem>();
  row.m_UpColor = Palette::Go;
  row.m_DownColor = Palette::Danger;
  return root.Link("Rank", row.m_RankText)
      .Link("Name", row.m_UsernameText)
      .Link("Score", row.m_UserScoreText)
      .Into(row.m_BackImage)
      .Children({
          Kit::Picture("Medal", Left(26, 2).Size(84)).Into(row.m_Badge),
          Kit::Picture("Movement", CentredOn({0.f, 0.5f}, 210, 2).Size(56), Kit::Icon("ArrowUp")).Into(row.m_Indicator),
      });
}

}  // namespace

// The name keeps 310 clear on the left, where the rank, the medal and the arrow go, and 320 on the
// right for the points, which take 24 + 250 = 274. The pill's "Text" is renamed to give callers
// the part "Score".
Kit::Widget LeagueRow() {
  const Kit::Style asTyped = Kit::Body(42).Left().Typed();
  return Kit::Panel("Row", Sized(0, 92), Kit::Surface::Card)
      .Children({
          Kit::Text("Rank", Left(18, 3).Size(100, 70), "", Kit::Display(46)),
          Kit::Text("Name", Stretch(310, 4, 320, 10), "", asTyped),
          Kit::CurrencyPill("Points", Right(-24, 3).Size(250, 58), "SpriteBase/Currencies/ST").Rename("Text", "Score"),
      });
}

Kit::Widget LeagueTable(const Place& place, Builder (*row)(int position)) {
  const Kit::Widget list = Kit::ScrollList("List", Stretch(6), kVertical, 10.f);
  for (int position = 1; position <= kMembers; ++position) list.Holding({row(position)});
  // The box has no size: it marks the point in the middle of the table.
  return Kit::Panel("Table", place, Kit::Surface::CreamWell).Children({list, Kit::Box("Centre", Centre().Size(0.f))});
}

Builder LeagueWindow() {
  const Kit::Window window(
      "MessageLeaderboard",
      {.size = {1240, 940}, .title = Loc("LEAGUE_Bronze"), .ribbon = Tone::Purple, .closeButton = false});
  MessageLeaderboard& league = *window.root.With<MessageLeaderboard>().Get<MessageLeaderboard>();
  league.m_FirstColor = Color::Hex(0xffe07a);
  league.m_SecondColor = Color::Hex(0xd7e2ee);
  league.m_ThirdColor = Color::Hex(0xf2c398);
  league.m_OwnColor = Color::Hex(0xbdf59a);
  league.m_DefaultColor = kWhite;
  league.m_titleText = window.title;
  // The overlay has a group of its own, apart from the frame's, so the two can fade separately.
  league.m_OverlayGroup = window.overlay->Object().Add<CanvasGroup>();

  window.frame.With<CanvasGroup>().Into(league.m_GridGroup);
  // The table stops 140 short of the bottom, which leaves room for the button, 124 high, and the
  // timer beside it.
  window.body.Children({
      LeagueTable(Stretch(0, 0, 0, 140), WindowRow)
          .Link("Content", league.m_LeaderboardItemContainer)
          .Link("Centre", league.m_Center),
      Kit::CurrencyPill("Timer", BottomLeft(20, 28).Size(380, 68), Kit::Icon("Clock"), "")
          .Link("Text", league.m_TimeRemaining),
      Kit::TextButton("ActionButton", BottomRight().Size(380, 124), Tone::Green, Loc("GENERAL_Next"))
          .Into(league.m_ActionButton)
          .Into(league.m_ActionButtonRect),
  });
  return window.root.Into(league.m_ContentGroup);
}

}  // namespace driftshot
