/*
 * Builds the missions window: a row of period tabs with a timer, a recycled list of missions and a
 * summary bar for the whole period. A mission's row stores its parts in the fields of its
 * `MissionsItemCellView`. The window's own parts mostly carry names from `MissionsNames` instead,
 * and no field here points to them, so those names and the constants must stay in step.
 */
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "scenes/templates/progress/ProgressTemplates.hpp"
#include "windows/missions/MissionsHomeMessage.hpp"
#include "windows/missions/MissionsNames.hpp"
#include "windows/missions/MissionsScrollerController.hpp"

namespace driftshot {
namespace {

/// Its caption swells and shrinks to be noticed.
Builder ClaimButton(std::string name, const Place& place) {
  const Kit::Widget button = Kit::TextButton(std::move(name), place, Tone::Green, Loc("GENERAL_Claim"));
  // The motion goes on the caption and not on the button, whose own size stays as it was.
  button.Part("Text").With<Kit::IdleMotion>({.pulse = 0.05f, .period = 1.f});
  return button;
}

// Laid out from the right: the reward's strip covers 20 to 372 from the edge, the bar 392 to 692,
// and the name stops at 704. A change to one width means moving whatever lies to its left.
Builder MissionRow() {
  const Builder root = Kit::Panel("Mission", Stretch(), Kit::Surface::Card).With<MissionsItemCellView>();
  MissionsItemCellView& row = *root.Get<MissionsItemCellView>();

  // Linking fills `MissionBarPivot`, which the statement after this one goes through, so the two
  // can't be swapped.
  const Kit::Widget bar = Kit::Bar("Bar", Right(-392, 2).Size(300, 48))
                              .Link("Text", row.MissionProgressText)
                              .Link("Fill", row.MissionBarPivot);
  // The fill is 284 wide in a bar of 300, so it keeps 8 clear at either end.
  row.MissionBarPivot->Get<RectTransform>()->SetPlace(LeftBand(284, 8).Shifted(8, 0));

  return root.Children({
      Kit::Picture("Goal", Left(18, 2).Size(80)).Into(row.MissionIcon),
      Kit::Text("Name", Stretch(114, 6, 704, 10), "", Kit::Body(38).Left()).Into(row.MissionNameText),
      bar,
      Kit::Picture("RewardBg", Right(-20, 2).Size(352, 70), "Kit/Panel/CreamWell").Into(row.RewardBg),
      ClaimButton("ClaimRewardBtn", Right(-14, 1).Size(180, 88)).Into(row.ClaimRewardBtn),
      Kit::Picture("RewardIcon", Right(-304, 2).Size(60)).Into(row.RewardIcon),
      Kit::Text("Reward", Right(-200, 2).Size(98, 60), "", Kit::Display(40).Left()).Into(row.RewardAmountText),
      Kit::Picture("Collected", Right(-156, 4).Size(80), Kit::Icon("Tick")).Into(row.RewardCollected),
  });
}

Builder MissionWell(const Place& place) {
  const Builder list =
      Kit::Box(MissionsNames::kMissionsHolder, Stretch(14, 0)).With<RecycledList>({.spacing = 10.f, .padding = 13.f});
  // The controller sits on the same object as the list it drives, and builds its rows with
  // `MissionRow`.
  list.With<MissionsScrollerController>([&](MissionsScrollerController& missions) {
    list.Into(missions.MissionsScroller);
    missions.RowTemplate = MissionRow;
  });
  return Kit::Panel("Well", place, Kit::Surface::CreamWell).Child(list);
}

// Three tabs take 900 of the row's 924, which leaves 24 for the gaps.
Builder PeriodTab(const char* name, const char* key, BadgeTag badge) {
  return Kit::Tab(name, Sized(300, 98), Loc(key)).Child(Kit::MenuBadge(badge));
}

/// The fill slides through a slot as wide as its travel, and the whole is enlarged to suit the window.
Builder SummaryBar(const Place& place) {
  // As slot and fill are both `kBarTravel` wide, moving the fill left by the full travel takes it
  // just out of sight, and by half of it leaves the slot half full.
  constexpr Vec2 kSlot{MissionsBoard::kBarTravel, 24.f};
  constexpr float kEnlargement = 1.7f;
  const Sprite fill = Kit::FillSprite(Tone::Gold);
  const Builder moving = Kit::Capsule(MissionsNames::kMissionBarPivot, Centre().Size(kSlot), fill, kSlot.y);
  // The mask takes the fill's sprite and border scale, so that its rounded ends match the fill's.
  // That is why `moving` is built first.
  const Builder slot = Kit::Box("Slot", Centre().Size(kSlot))
                           .With<Mask>({.shape = fill, .borderScale = moving.Get<Image>()->BorderScale()})
                           .Child(moving);
  // The track shows 6 on every side of the slot. Enlarging by scale, not by size, keeps the travel
  // the same in the bar's own units: a slot 24 high appears 40.8 high, yet `kBarTravel` still
  // holds.
  return Kit::Capsule(MissionsNames::kAllMissionBarPivot, place.Size(kSlot + 12.f), "Kit/Panel/Track", kSlot.y + 12.f)
      .Scale(kEnlargement)
      .Child(slot);
}

Builder Summary() {
  // The bar, its text, the button and the tick share this centre, 360 from the right edge. The
  // button is the widest of the last three and reaches 530, so the hint ends at 590. It starts
  // hidden, as it would cover the bar.
  const Place middle = CentredOn({1.f, 0.5f}, -360, 4);
  return Kit::Panel("Summary", BottomBand(116), Kit::Surface::Plum)
      .Children({
          Kit::Text("Hint", Stretch(36, 12, 590, 18), Loc("MISSIONS_FinishAll"),
                    Kit::Body(36).Left().Tinted(Palette::Cream)),
          SummaryBar(middle),
          Kit::Text(MissionsNames::kAllMissionsProgressText, middle.Size(200, 60), "", Kit::Display(42)),
          ClaimButton(MissionsNames::kAllMissionsProgressCollectBtn, middle.Size(340, 98)).Hidden(),
          Kit::Picture(MissionsNames::kAllMissionsRewardCheckIcon, middle.Size(92), Kit::Icon("Tick")),
          Kit::Picture("LootBox", CentredOn({1.f, 0.5f}, -80, 8).Size(150), "SpriteBase/LootBox/LootBox")
              .With<Kit::IdleMotion>({.rock = 4.f, .period = 2.f}),
      });
}

}  // namespace

Builder MissionsWindow() {
  const Kit::Window window("MissionsHomeMessage",
                           {.size = {1440, 860}, .title = Loc("MISSIONS_Title"), .ribbon = Tone::Purple});
  // Clear of the counters, which the window borrows from the top bar.
  window.frame.Get<RectTransform>()->SetAnchoredPosition({0.f, -76.f});
  window.close->Object().SetName(MissionsNames::kCloseMenuButton);
  window.overlay->Object().SetName(MissionsNames::kTapAnyExitBtn);

  const Builder tabs = Kit::TabRow("Tabs", TopLeft(0, 2).Size(924, 98))
                           .Children({
                               PeriodTab(MissionsNames::kDailyToggle, "MISSIONS_Daily", BadgeTag::Missions_Daily),
                               PeriodTab(MissionsNames::kWeeklyToggle, "MISSIONS_Weekly", BadgeTag::Missions_Weekly),
                               PeriodTab(MissionsNames::kMonthlyToggle, "MISSIONS_Monthly", BadgeTag::Missions_Monthly),
                           });
  // Child 0 is the daily tab, so that tab must stay first in the row. Setting it without notice
  // keeps listeners from being called while the window is still being built.
  tabs.Object()->Child(0)->Get<Toggle>()->SetOnWithoutNotify(true);
  window.body.Children({
      tabs,
      Kit::CurrencyPill("Timer", TopRight(0, -12).Size(350, 64), Kit::Icon("Clock"))
          .Rename("Text", MissionsNames::kMisionsTimeRemainingText),
      MissionWell(TopBand(458).Shifted(0, -106)),
      Summary(),
  });
  return window.root.With<MissionsHomeMessage>(
      [&](MissionsHomeMessage& missions) { missions.OverlayButton = window.overlay; });
}

}  // namespace driftshot
