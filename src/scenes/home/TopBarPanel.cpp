/*
 * Builds the bar along the top of the home screen: the player's card, the two currency counters
 * and a menu button, along with the drawer menu. Components receive their widgets while these are
 * built, through Into and Link or through a face made for them. The drawer is moved by a small
 * state machine that follows one switch, "Open", and its tabs share a toggle group. The menu is
 * added last, so its shade and drawer lie over the rest of the bar.
 */
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "effects/currency/CurrenciesUI.hpp"
#include "engine/animation/Animator.hpp"
#include "home/TopBarNames.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"

namespace driftshot {
namespace {

constexpr float kDrawerWidth = 560.f;
constexpr Vec2 kCountersSize{590.f, 96.f};
constexpr Vec2 kTabSize{460.f, 140.f};

Builder PlayerCard() {
  // The card's component must exist first, because PlayerCardFace is given a reference to it.
  const Builder card =
      Kit::Box(TopBarNames::kPlayerPersonalInfo, TopLeft(28, -20).Size(kPlayerCardSize)).With<PlayerPersonalInfo>();
  return card.Child(Kit::PictureButton(TopBarNames::kOpenProfileEditButton, Stretch())
                        .Holding({PlayerCardFace(*card.Get<PlayerPersonalInfo>())}));
}

Builder Counters() {
  // Collects the widgets as the block is built and is passed to CurrenciesUI only when complete.
  // In each pill Link comes before Rename, since it looks for the name "Text", which is gone after
  // the renaming.
  CurrenciesUISettings parts;
  const Builder block = Kit::Box(TopBarNames::kCurrenciesParent, Centre().Size(kCountersSize))
                            .With<CanvasGroup>()
                            .Into(parts.group)
                            .Children({
                                Kit::CurrencyPill("Coins", Left(14, 0).Size(290, 72), "SpriteBase/Currencies/SC")
                                    .Link("Text", parts.ScText)
                                    .Rename("Text", TopBarNames::kSCamount)
                                    .Rename("Icon", TopBarNames::kCoinIconSC),
                                Kit::CurrencyPill("Diamonds", Right().Size(240, 72), "SpriteBase/Currencies/HC")
                                    .Link("Text", parts.HcText)
                                    .Rename("Text", TopBarNames::kHCamount)
                                    .Rename("Icon", TopBarNames::kCoinIconHC),
                            });
  // The menu button takes 28 + 124 = 152 units from the right edge, so 180 leaves 28 between it
  // and the counters.
  return Kit::Box(TopBarNames::kCurrenciesGrandParent, TopRight(-180, -32).Size(kCountersSize))
      .Child(block.With<CurrenciesUI>(parts));
}

Builder MenuButton() {
  const Kit::Widget button =
      Kit::BlankButton(TopBarNames::kOpenMenuButton, TopRight(-28, -20).Size(124, 128), Tone::Blue);
  // The middle line is at 7 and not at 0 because a button's face sits higher than the middle of
  // its rectangle. The lines are 23 apart and 22 high.
  for (const float y : {30.f, 7.f, -16.f}) {
    button.Holding({Kit::Capsule("Line", Centre(0, y).Size(68, 22), "Kit/Panel/Card", 22)});
  }
  return button.Child(Kit::MenuBadge(BadgeTag::MenuMain_Home));
}

/// Each tab has a parent of its own, for a guided step to point at.
Builder MenuEntry(const std::string& name, const char* textKey, const char* icon, Tone tone, BadgeTag badge) {
  // A name such as "Raft" gives the objects "RaftEntry" and "RaftToggle", so changing it changes
  // both lookups.
  return Kit::Box(name + "Entry", Sized(kTabSize.x, kTabSize.y))
      .Child(Kit::Tab(name + "Toggle", Centre().Size(kTabSize), Loc(textKey), Kit::Icon(icon), Tone::Grey, tone))
      .Child(Kit::MenuBadge(badge));
}

/// The drawer comes in from the right edge while the screen behind it dims.
std::shared_ptr<const StateMachine> Sliding() {
  constexpr float kSeconds = 0.35f;
  const auto fade = [](SceneObject& panel, float alpha) { panel.Get<CanvasGroup>()->SetAlpha(alpha); };
  // Every clip drives the same two values: the X of the object named "Drawer", and the alpha of
  // the animator's own object, which the empty path stands for and which must have a CanvasGroup.
  const auto clip = [&](Curve x, Curve alpha) {
    return AnimationClip{
        .length = kSeconds, .tracks = {{"Drawer", Channel::X, x}}, .customTracks = {{"", fade, alpha}}};
  };
  // Slides from 560, one drawer width to the right, past its goal to -24 at 0.22 seconds and
  // settles at 0. The shade and the drawer are fully visible after 0.12 seconds, early in the
  // slide.
  const AnimationClip opening = clip(Curve::Smooth({{0.f, kDrawerWidth}, {0.22f, -24.f}, {kSeconds, 0.f}}),
                                     Curve::Linear({{0.f, 0.f}, {0.12f, 1.f}}));
  // Alpha stays at 1 until 0.15 seconds, so the drawer is seen leaving before the menu fades out.
  const AnimationClip closing =
      clip(Curve::Smooth({{0.f, 0.f}, {kSeconds, kDrawerWidth}}), Curve::Linear({{0.15f, 1.f}, {kSeconds, 0.f}}));
  // Nothing leads back to "Closed": the closing clip ends with the same values, X at 560 and alpha
  // at 0, so the machine can rest there, and "Closing" needs its own transition to "Opening" for
  // the next time. With a blend of 0 a clip starts at its own first key, even when it interrupts
  // another.
  return std::make_shared<StateMachine>(StateMachine{{
      .states = {{"Closed", clip(Curve::Constant(kDrawerWidth), Curve::Constant(0.f))},
                 {"Opening", opening},
                 {"Closing", closing}},
      .transitions = {{.from = "Closed", .to = "Opening", .whenOn = "Open", .blend = 0.f},
                      {.from = "Closing", .to = "Opening", .whenOn = "Open", .blend = 0.f},
                      {.from = "Opening", .to = "Closing", .whenOff = "Open", .blend = 0.f}},
  }});
}

Builder SlideMenu() {
  const Builder tabs =
      Kit::Column(TopBarNames::kButtonVerticalLayoutHolder, Stretch(0, 150, 0, 150), 28.f)
          .With<ToggleGroup>()
          .Children({
              MenuEntry("Raft", "HOME_Raft", "RaftBuilder", Tone::Orange, BadgeTag::Menu_Raft),
              MenuEntry("Arsenal", "HOME_Arsenal", "Arsenal", Tone::Green, BadgeTag::Menu_Arsenal),
              MenuEntry("Ranking", "HOME_Ranking", "Ranking", Tone::Purple, BadgeTag::Menu_Leaderboard),
              MenuEntry("Settings", "HOME_Settings", "Settings", Tone::Blue, BadgeTag::None),
              // Skins are chosen in the arsenal, and this tab has no panel to open.
              Kit::Box("SkinEntry").Child(Kit::Tab("SkinToggle", Stretch(), {}, Kit::Icon("Crew"))).Hidden(),
          });
  // The back reaches 260 past the right edge, so the 24 units of overshoot while opening don't
  // uncover a gap. The 120 above and below carry it beyond the safe area.
  const Builder drawer = Kit::Box("Drawer").Children({
      Kit::Panel("Back", Stretch(0, -120, -260, -120), Kit::Surface::Plum),
      Kit::Text("Title", TopLeft(54, -30).Size(320, 100), Loc("HOME_Menu"), Kit::Display(64).Left()),
      Kit::CloseButton(TopBarNames::kCloseMenuPanelButton, TopRight(-32, -24).Size(116, 122)),
      tabs,
      Kit::Picture("Logo", Bottom(0, 24).Size(330, 144), "SpriteBase/Logo"),
  });
  // Alpha starts at the value the "Closed" clip holds, so the menu can't flash up before the
  // animator's first step. The clips don't touch blocksRaycasts. The dock stays put at the right
  // edge, which makes X = 0 the open position of the drawer inside it. Unscaled time keeps the
  // slide going while game time is slowed or stopped.
  return Kit::Box(TopBarNames::kUserMenuPanel)
      .With<CanvasGroup>({.alpha = 0.f, .blocksRaycasts = false})
      .Child(Kit::Backdrop(TopBarNames::kOverlayMenuButton2, 0.45f))
      .Child(Kit::Box("DrawerDock", RightBand(kDrawerWidth)).Child(drawer))
      .With<Animator>({.machine = Sliding(), .unscaled = true});
}

}  // namespace

Builder TopBarPanel() {
  return Kit::SafeBox(TopBarNames::kPanel)
      .Children(
          {Kit::Box(TopBarNames::kUserInfoPanel).Children({PlayerCard(), Counters()}), MenuButton(), SlideMenu()});
}

}  // namespace driftshot
