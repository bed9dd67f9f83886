/*
 * Builds the home screen's main panel from small functions that each return one group of widgets
 * with its place already set. MainPanel gathers the groups in a safe-area box, and their order
 * there is the drawing order, so a later group lies over an earlier one. Many widgets take their
 * names from MainMenuNames and some texts start empty, so those names are what ties the layout to
 * the code that fills it.
 */
#include "home/MainMenuNames.hpp"
#include "home/PlayButtonController.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"
#include "scenes/templates/home/HomeTemplates.hpp"

namespace driftshot {
namespace {

constexpr float kMargin = 28.f;

// The groove is masked with the same sprite that draws the bar, so what shows of the fill keeps to
// the capsule's outline. The fill is 44 - 2 * 7 = 30 units high, and borderScale fits the mask's
// borders to that height: a sprite 60 high would give 0.5.
Builder MissionBar() {
  constexpr float kHeight = 44.f;
  constexpr float kRim = 7.f;
  constexpr float kFillHeight = kHeight - 2.f * kRim;
  const Sprite fill = Kit::FillSprite(Tone::Green);
  const Builder groove = Kit::Box("Groove", Stretch(kRim))
                             .With<Mask>({.shape = fill, .borderScale = kFillHeight / fill.Size().y})
                             .Child(Kit::Capsule(MainMenuNames::kMissionProgressBar, Stretch(), fill, kFillHeight));
  return Kit::Capsule("Track", BottomLeft(132, 28).Size(316, kHeight), "Kit/Panel/Track", kHeight)
      .Children({groove, Kit::Text(MainMenuNames::kMissionProgressText, Stretch(20, -6), "", Kit::Display(30))});
}

Builder MissionLine() {
  return Kit::BlankButton(MainMenuNames::kMissionsButtonWithInfo, TopLeft(kMargin, -216).Size(480, 156), Tone::Cream)
      .Holding({
          Kit::Picture("Icon", Left(20, 8).Size(104), Kit::Icon("Missions")),
          Kit::Text(MainMenuNames::kMissionTittleText, Stretch(136, 12, 26, 74), "", Kit::Body(30).Left()),
          MissionBar(),
      })
      .Child(Kit::MenuBadge(BadgeTag::Missions_Home));
}

Builder EditRaftButton() {
  return Kit::IconButton(MainMenuNames::kEditRaftButton, BottomLeft(kMargin, kMargin).Size(176, 180), Tone::Orange,
                         Kit::Icon("RaftBuilder"), Loc("HOME_Raft"))
      .Child(Kit::MenuBadge(BadgeTag::Menu_Raft));
}

// Starts at 228 because the raft button beside it ends at 28 + 176 = 204, which leaves a gap of
// 24.
Builder EquippedBoosters() {
  return Kit::Box("Boosters", BottomLeft(228, kMargin).Size(452, 172))
      .Children({
          Kit::Panel(MainMenuNames::kArsenalDressRoomPreviewPanel, Stretch(), Kit::Surface::Plum)
              .With<HorizontalLayout>({.spacing = 10.f, .padding = {0, 0, 0, 8}}),
          Kit::Badge(MainMenuNames::kHighlightBoosterNotificaton)
              .With<Kit::IdleMotion>({.pulse = 0.1f, .period = 0.9f}),
      });
}

// The map button is built first because the play controller is handed its Button. It starts 196 to
// the left of the holder and is 176 wide, so 20 units stay free between them. The callback holds
// map by reference and has to run before this function returns.
Builder PlayCorner() {
  const Builder map = Kit::IconButton("WorldMapButton", BottomLeft(-196, 0).Size(176, 180), Tone::Purple,
                                      Kit::Icon("Map"), Loc("HOME_Map"));
  return PlayButtonHolder(BottomRight(-kMargin, kMargin))
      .Child(map)
      .Edit<PlayButtonController>([&](PlayButtonController& play) { play.WorldMapButton = map.Get<Button>(); });
}

/// The game has one kind of match, and does not announce its big rewards.
Builder Unused() {
  // Hiding the parent hides the three widgets together, while objects with their names still exist
  // in the panel.
  return Kit::Box("Unused").Hidden().Children({
      Kit::IconButton(MainMenuNames::kBattleModeButton, Right(-kMargin, 80).Size(140), Tone::Blue,
                      Kit::Icon("Crosshair")),
      Kit::IconButton(MainMenuNames::kBossModeButton, Right(-kMargin, 240).Size(140), Tone::Red, Kit::Icon("Power")),
      Kit::Text(MainMenuNames::kNextBigResultDayText, Top(0, -160).Size(300, 60), ""),
  });
}

}  // namespace

Builder MainPanel() {
  // The raft button comes first so that the other widgets lie above it. Both its anchors have x =
  // 0.5, which fixes the width at 700, while the height follows the panel: 0.56 - 0.23 is 33%, or
  // 330 units out of 1000.
  return Kit::SafeBox(MainMenuNames::kPanel)
      .Children({
          // The raft itself leads to the builder too.
          Kit::PictureButton(MainMenuNames::kOpenRaftBuildPanelButton, Span({0.5f, 0.23f}, {0.5f, 0.56f}).Size(700, 0)),
          MissionLine(),
          EditRaftButton(),
          EquippedBoosters(),
          TeamAttackBar(Bottom(-14, 48).Size(400, 100)).Named(MainMenuNames::kTeamAbility),
          PlayCorner(),
          Unused(),
      });
}

}  // namespace driftshot
