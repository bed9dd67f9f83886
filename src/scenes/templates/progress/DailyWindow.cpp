/*
 * Builds the reward calendar window and a recycled list of daily rewards as trees of widgets. Each
 * builder attaches its behaviour first, then stores the parts in the behaviour's fields while the
 * tree goes together, so a field and its part are bound in one statement. The calendar makes its
 * fourteen slots at once, while the list gives its controller the function `DayRow` to make rows
 * with.
 */
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/progress/ProgressTemplates.hpp"
#include "windows/daily/DailyRewardScroller.hpp"
#include "windows/daily/DailyRewardWindow.hpp"

namespace driftshot {
namespace {

// Also the number of columns in the calendar, so a week fills a row and the day that ends it falls
// in the last column.
constexpr int kDaysInWeek = 7;
constexpr int kWeeks = 2;
// Seven slots and six gaps of 12 come to 7 x 204 + 6 x 12 = 1500 across, and two rows with a gap
// of 16 to 528, which fits the well's height of 572.
constexpr Vec2 kSlotSize{204.f, 256.f};

// The tile is kept in a variable because it is used twice: as the slot's face, and, darkened, as
// the shade over a claimed day, which so has the same outline.
Builder DaySlot(bool endsWeek) {
  const Sprite tile = Kit::CellSprite(endsWeek ? Tone::Purple : Tone::Blue);
  const Builder root =
      Kit::Picture("Day", Centre().Size(kSlotSize), tile).With<CanvasGroup>().With<DailyRewardCellItem>();
  DailyRewardCellItem& slot = *root.Get<DailyRewardCellItem>();

  // Made ahead of the tree, because its object goes into the `Effects` list as well as among the
  // children.
  const Builder glow = Kit::Wash("Glow", Centre().Size(210), kWhite.WithAlpha(0.7f), "Kit/Shape/Soft");
  slot.Effects = {glow.Object()};
  return root.Into(slot.MainGroup)
      .Children({
          Kit::Picture("Today", Stretch(-4), Kit::CellSprite(Tone::Gold))
              .Into(slot.HighlightBackground)
              .Child(Kit::Rays("Rays", Centre().Size(230), kWhite)),
          glow,
          Kit::Picture("Icon", endsWeek ? Centre(0, -18).Size(160) : Centre(0, 2).Size(124)).Into(slot.RewardIcon),
          Kit::Text("DayIndex", TopBand(50, 14).Shifted(0, -12), "", Kit::Display(36)).Into(slot.DayIndex),
          Kit::Text("Amount", BottomBand(56, 14).Shifted(0, 20), "", Kit::Display(48)).Into(slot.RewardAmountText),
          Kit::Picture("Claimed", Stretch(), tile, Palette::Outline.WithAlpha(0.55f))
              .Into(slot.RewardStatusRect)
              .Child(Kit::Picture("Tick", Centre(0, 4).Size(116), Kit::Icon("Tick"))),
      });
}

// The button, the tick and the timer overlap at the right end, and none is hidden here, so
// whatever fills the row has to choose between them. Both backgrounds are handed over for the same
// kind of choice; the row starts with the blue one.
Builder DayRow() {
  const Builder root = Kit::Picture("Day", Stretch(), Kit::CellSprite(Tone::Blue)).With<DailyRewardItemCellView>();
  DailyRewardItemCellView& row = *root.Get<DailyRewardItemCellView>();
  row.NormalRewardBg = Kit::CellSprite(Tone::Blue);
  row.BigRewardBg = Kit::CellSprite(Tone::Purple);
  return root.Into(row.Background)
      .Children({
          Kit::Text("DayIndex", TopLeft(44, -30).Size(320, 80), "", Kit::Display(64).Left()).Into(row.DayText),
          Kit::Picture("Icon", Centre(0, 8).Size(220)).Into(row.RewardIcon),
          Kit::Text("Amount", BottomLeft(44, 44).Size(320, 70), "", Kit::Display(54).Left()).Into(row.AmountText),
          Kit::TextButton("OpenButton", Right(-44, 6).Size(280, 124), Tone::Green, Loc("GENERAL_Claim"))
              .Into(row.OpenButton),
          Kit::Picture("Claimed", Right(-110, 6).Size(140), Kit::Icon("Tick")).Into(row.StatusIcon),
          Kit::CurrencyPill("Timer", Right(-44, 6).Size(250, 68), Kit::Icon("Clock"))
              .Link("Text", row.RemainingTimeText)
              .Into(row.RemainingTimePanel),
      });
}

}  // namespace

Builder DailyWindow() {
  const Kit::Window window("DailyRewardWindow",
                           {.size = {1660, 900}, .title = Loc("DAILY_Title"), .ribbon = Tone::Red});
  DailyRewardWindow& daily = *window.root.With<DailyRewardWindow>().Get<DailyRewardWindow>();
  daily.ExitButton = window.close;

  const Builder calendar = Kit::Panel("Calendar", TopBand(572), Kit::Surface::CreamWell)
                               .With<GridLayout>({.cellSize = kSlotSize,
                                                  .spacing = {12.f, 16.f},
                                                  .columns = kDaysInWeek,
                                                  .alignment = ChildAlignment::MiddleCenter});
  // Counting from 1 makes the remainder zero on days 7 and 14, which end a week. Day 1 goes into
  // `DailyRewardSlots` at index 0.
  for (int day = 1; day <= kDaysInWeek * kWeeks; ++day) {
    calendar.Child(DaySlot(day % kDaysInWeek == 0).Into(daily.DailyRewardSlots.emplace_back()));
  }

  // The group is added before the two `Into` calls, since the second stores it.
  window.frame.With<CanvasGroup>().Into(daily.MainInfoUI).Into(daily.MainInfoGroup);
  window.body.With<CanvasGroup>()
      .Into(daily.ContentGroup)
      .Children({
          calendar,
          Kit::Text("Hint", BottomLeft(16, 10).Size(490, 124), Loc("DAILY_Hint"),
                    Kit::Body(34).Left().Tinted(Palette::Muted)),
          Kit::Box("ClaimHolder", Bottom().Size(460, 140))
              .Child(Kit::TextButton("ClaimButton", Centre().Size(460, 140), Tone::Green, Loc("GENERAL_Claim"))
                         .Into(daily.ClaimButton)),
      });
  return window.root;
}

Builder DailyRewardList(const Place& place) {
  const Builder list = Kit::Box("DailyRewardList", place).With<RecycledList>({.spacing = 12.f});
  // The lambda captures `list` by reference, so it must run before this function returns.
  return list.With<DailyRewardScrollerController>([&](DailyRewardScrollerController& days) {
    list.Into(days.DailyRewardsScroller);
    // The function is stored, not called: a row is built when one is asked for.
    days.RowTemplate = DayRow;
  });
}

}  // namespace driftshot
