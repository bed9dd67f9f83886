/*
 * Builds the captain's profile window, the ladder of levels, and two pieces that other layouts
 * reuse, the captain's card and the carousel. InfoPanel joins the card, the statistics, a view of
 * the raft and its equipment, and is registered by itself as well as placed inside CaptainWindow.
 * Most widgets are tied to their component through fields, but the raft view, the equipment and
 * the ladder rely on names shared with the code that uses them. AddProfileTemplates also registers
 * the editing window, the avatar picker and the country cell.
 */
#include "scenes/templates/profile/ProfileTemplates.hpp"

#include <span>

#include "battle/setup/PlayerPersonalInfo.hpp"
#include "home/profile/LevelStepNames.hpp"
#include "home/profile/MessagePlayerLevelStep.hpp"
#include "home/profile/MessagePlayerProfile.hpp"
#include "home/profile/PlayerInfoNames.hpp"
#include "home/profile/PlayerInfoWindow.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/Templates.hpp"

namespace driftshot {
namespace {

// The card, the statistics and the raft's left edge all follow this width. The two buttons match
// it only by their numbers: 332 + 16 + 332 = 680.
constexpr float kLeftColumn = 680.f;

// The label is taken by reference to the caller's own field, so one function can serve every
// statistic.
Builder Statistic(std::string name, const Sprite& icon, const char* key, Ref<Label>& value) {
  // The icon spans 20 to 104 and the name starts at 124. The name's right inset of 230 is exactly
  // the value's width of 200 plus its margin of 30, so a long name does not run into the number.
  return Kit::Panel(std::move(name), Sized(kLeftColumn, 112), Kit::Surface::CreamWell)
      .Children({
          Kit::Picture("Icon", Left(20, 0).Size(84), icon),
          Kit::Text("Name", Stretch(124, 8, 230, 8), Loc(key), Kit::Body(44).Left()),
          Kit::Text("Value", Right(-30, 0).Size(200, 80), "", Kit::Display(58).Right().Tinted(Palette::Gold))
              .Into(value),
      });
}

/// One tile for each of `icons`, which names its picture.
Builder Equipment(std::span<const char* const> icons, const Place& place, Tone tone, const char* key) {
  const Builder tiles = Kit::Row("Tiles", BottomBand(136), 8.f);
  // Every tile has the same name; what tells them apart is the picture inside, renamed to its
  // entry in icons. Three tiles fill the box exactly, 3 x 132 + 2 x 8 = 412, and a fourth would
  // overflow it.
  for (const char* icon : icons) tiles.Child(Kit::ItemCell("Tile", Sized(132, 136), tone).Rename("Icon", icon));
  return Kit::Box("Equipment", place.Size(412, 186))
      .Children({Kit::Text("Name", TopBand(46), Loc(key), Kit::Body(36)), tiles});
}

/// A small sea for the raft to float on.
Builder RaftView(const Place& place) {
  const auto shaded = [](const char* name, const Place& where, Color top, Color bottom) {
    return Kit::Box(name, where).With<Image>({.gradient = VerticalGradient{top, bottom}});
  };
  // A point without size, 98 above the foot of the view, that sways and rocks. Whatever is
  // attached to it takes on the motion and the scale of 1.2.
  const Builder pivot = Kit::Box("RaftPivot", Bottom(0, 98).Size(0.f))
                            .Scale(1.2f)
                            .With<Kit::IdleMotion>({.sway = {0.f, 5.f}, .rock = 1.f});
  // The children run from back to front, and their order makes the depth: the raft is in front of
  // the far sea and behind the near one. The near sea ends at 58, where the foam begins, and its
  // upper edge is slightly see-through, so a hull dipping below that line still shows faintly.
  const Builder view =
      Kit::Box("View", Stretch(9, 9, 9, 14))
          .With<Mask>({.shape = "Kit/Panel/CreamWell"})
          .Children({
              shaded("Sky", Stretch(), Color::Hex(0x45aef2), Color::Hex(0xdcf4f4)),
              Kit::Rays("Rays", Bottom(0, -420).Size(1200), kWhite.WithAlpha(0.35f)),
              shaded("FarSea", BottomBand(150), Color::Hex(0x62d8e6), Color::Hex(0x36bfe0)),
              Kit::Box(RaftPreviewNames::kRaftHold).With<Canvas>({.sealed = true}).Child(pivot),
              Kit::Wash("Foam", BottomBand(7).Shifted(0, 58), kWhite),
              shaded("NearSea", BottomBand(58), Color::Hex(0x27b2dc).WithAlpha(0.85f), Color::Hex(0x1577b8)),
          });
  return Kit::Panel("RaftView", place, Kit::Surface::Card).Child(view);
}

Builder InfoPanel() {
  const Builder root = Kit::Box("PlayerInfoWindow").With<PlayerInfoWindow>();
  PlayerInfoWindow& info = *root.Get<PlayerInfoWindow>();
  // The height is exact for four rows: 4 x 112 + 3 x 14 = 490. A fifth needs another 126. The
  // streak's whole panel is stored as well as its number, which gives the component a hold on that
  // row.
  const Builder statistics =
      Kit::Column("InfoLayout", TopLeft(0, -190).Size(kLeftColumn, 490), 14.f)
          .Into(info.InfoLayout)
          .Children({
              Statistic("Score", "SpriteBase/Currencies/ST", "PROFILE_Score", info.m_ScoreAmountText),
              Statistic("Ranking", Kit::Icon("Ranking"), "HOME_Ranking", info.AllTimeRankingText),
              Statistic("Wins", Kit::Icon("Star"), "PROFILE_Wins", info.TotalWinsValueText),
              Statistic("Streak", Kit::Icon("Power"), "PROFILE_Streak", info.WinStreaksText)
                  .Into(info.WinChanceContainer),
          });
  // The raft stops 196 above the foot, 10 clear of the equipment's 186. The weapons are shifted by
  // 448, the width of the boosters' box, 412, and a gap of 36.
  return root.Children({
      CaptainCard(PlayerInfoNames::kInfoBar, TopLeft(0, -10).Size(kLeftColumn, 190)),
      statistics,
      Kit::IconTextButton("EditButton", BottomLeft().Size(332, 128), Tone::Green, Kit::Icon("Edit"),
                          Loc("PROFILE_Edit"))
          .Into(info.EditButton),
      Kit::IconTextButton("LevelStepButton", BottomLeft(348, 0).Size(332, 128), Tone::Blue, Kit::Icon("Trophy"),
                          Loc("PROFILE_Levels"))
          .Into(info.LevelStepButton),
      RaftView(Stretch(kLeftColumn + 40, 0, 0, 196)),
      Equipment(RaftPreviewNames::kWeaponIcons, BottomRight(-448, 0), Tone::Purple, "PROFILE_Weapons"),
      Equipment(RaftPreviewNames::kBoosterIcons, BottomRight(), Tone::Blue, "PROFILE_Boosters"),
  });
}

Builder CaptainWindow() {
  const Kit::Window window("MessagePlayerProfile", {.size = kProfileWindowSize, .title = Loc("PROFILE_Title")});
  MessagePlayerProfile& profile = AddProfileWindow<MessagePlayerProfile>(window);
  // The panel has to be stored before the next two lines, which reach through playerInfoWindow to
  // its buttons.
  window.body.Child(InfoPanel().Into(profile.playerInfoWindow));
  // The window and the panel end up holding the same two buttons, so there is one object to press
  // and two components that know it.
  profile.EditButton = profile.playerInfoWindow->EditButton;
  profile.LevelStepButton = profile.playerInfoWindow->LevelStepButton;
  return window.root;
}

Builder LadderRung() {
  const Builder root = Kit::Box("LevelStep", Sized(400, 620)).With<LevelStepUiItem>();
  LevelStepUiItem& rung = *root.Get<LevelStepUiItem>();
  // The colours for both states are only stored here; the labels themselves are not tinted with
  // them.
  rung.LevelTitleTextActive = rung.LevelValueTextActive = kWhite;
  rung.LevelTitleTextPassive = Palette::Cream;
  rung.LevelValueTextPassive = Palette::Gold;
  // Both backgrounds are built, one over the other, with the badge and texts after them so that
  // either can lie behind. The active one reaches 12 further out on the left and right, from an
  // inset of 8 to an overhang of 4, and brings its rays as a child.
  return root.Children({
      Kit::Picture("Passive", Stretch(8, 14), Kit::CellSprite(Tone::Blue)).Into(rung.PassiveLevel),
      Kit::Picture("Active", Stretch(-4), Kit::CellSprite(Tone::Gold))
          .Into(rung.ActiveLevel)
          .Child(Kit::Rays("Rays", Top(0, -20).Size(400), kWhite)),
      Kit::Picture("Badge", Top(0, -80).Size(280)).Into(rung.LevelIcon),
      // The badge bears the number already.
      Kit::Text("Level", TopBand(50), "").Into(rung.LevelValue).Hidden(),
      Kit::Text("Name", BottomBand(76, 30).Shifted(0, 164), "", Kit::Display(58)).Into(rung.LevelName),
      Kit::CurrencyPill("Score", Bottom(8, 70).Size(280, 72), "SpriteBase/Currencies/ST").Link("Text", rung.ScoreValue),
  });
}

Builder LadderWindow() {
  const Kit::Window window("MessagePlayerLevelStep",
                           {.size = kProfileWindowSize, .title = Loc("PROFILE_Levels"), .ribbon = Tone::Gold});
  // Nothing in this window is linked to a field. The carousel's general part names are replaced by
  // those in LevelStepNames, so a part left with its old name would not be found under the shared
  // one.
  const Kit::Widget ladder = Carousel("Ladder", Stretch(0, 0, 0, 76)).Rename("Pages", LevelStepNames::kLevelStepList);
  // The part is looked up by the name Carousel gave it, so this must come before the new name is
  // set.
  ladder.Part("Panel").Named(LevelStepNames::kLevelStepPanel).With<CanvasGroup>();
  window.body.Children({
      ladder.Rename("Snap", LevelStepNames::kLevelStepScrollSnap),
      Kit::Text("Hint", BottomBand(64), Loc("PROFILE_LevelsHint"), Kit::Body(38)),
  });
  // Added last, unlike in the other profile windows, when all the named parts are already in place
  // under the root.
  AddProfileWindow<MessagePlayerLevelStep>(window);
  return window.root;
}

}  // namespace

Kit::Widget CaptainCard(std::string name, const Place& place) {
  // Every measure of the card comes from its height, so it scales as a whole. For the panel's card
  // of 190, the plate is 110.2 high with 39.9 above and below it, and the name's type size is
  // 55.1.
  const float side = Kit::HeightOf(place, 150.f);
  const float plate = side * 0.58f;
  const Kit::Style asTyped = Kit::Display(plate * 0.5f).Left().Typed();

  const Builder root = Kit::Box(std::move(name), place).With<PlayerPersonalInfo>();
  PlayerPersonalInfo& card = *root.Get<PlayerPersonalInfo>();
  // The capsule starts under the middle of the portrait, which is drawn later and covers its end.
  // The name starts at 0.5 + 0.58 = 1.08 of the side, just past the portrait. On the right it
  // stops 1.2 plates short, where the flag needs 0.3 + 0.8 = 1.1.
  return root.Children({
      Kit::Capsule("UsernameHolder", Stretch(side / 2, (side - plate) / 2, 0, (side - plate) / 2), "Kit/Panel/Track",
                   plate)
          .Children({
              Kit::Text("Username", Stretch(side * 0.58f, 4, plate * 1.2f, 4), "", asTyped).Into(card.Username),
              Kit::Picture("Flag", Right(-plate * 0.3f, 0).Size(plate * 0.8f)).Into(card.Flag),
          }),
      Kit::Portrait("Avatar", Left().Size(side)).Link("Icon", card.UserIcon),
      Kit::Picture("LevelIcon", BottomLeft(side * 0.64f, -side * 0.1f).Size(side * 0.5f)).Into(card.LevelIcon),
  });
}

Kit::Widget Carousel(std::string name, const Place& place) {
  // The row starts with no width, and the fitter widens it to suit the pages it is given, so it
  // works for any number of them.
  const Builder pages = Kit::Box("Pages", LeftBand(0).Pivot(0.5f, 0.5f))
                            .With<HorizontalLayout>({.spacing = 16.f, .padding = {20.f, 0.f}})
                            .With<SizeFitter>({.width = true});
  // The mask cuts off the pages outside the box, since the row can be far wider than what is
  // shown.
  const Builder snap = Kit::Box("Snap", Stretch(8)).With<Mask>().Child(pages).With<ScrollSnap>();
  // Panel, Snap and Pages are names that the callers link or rename by. Changing one here breaks
  // the avatar picker or the ladder.
  return Kit::Panel(std::move(name), place, Kit::Surface::CreamWell).Child(Kit::Box("Panel").Child(snap));
}

void AddProfileTemplates(TemplateList& list) {
  list.MessagePlayerProfile = CaptainWindow;
  // The same function builds the panel inside CaptainWindow, so a change to it shows in both
  // places.
  list.PlayerInfoWindow = InfoPanel;
  list.MessagePlayerLevelStep = LadderWindow;
  list.LevelStepUiItem = LadderRung;
  list.MessagePlayerInfoEdit = ProfileEditWindow;
  list.MessagePlayerProfileCharacter = AvatarPicker;
  list.PlayerCountryPickItem = CountryRow;
}

}  // namespace driftshot
