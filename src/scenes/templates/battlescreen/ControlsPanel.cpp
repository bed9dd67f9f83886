/*
 * Builds the controls a player uses during a turn: the row of action buttons, the team attack bar,
 * zoom, the emoji picker and settings. `BattleControlsPanel` puts them together and adds the
 * hidden settings and time-out panels. Many objects take their names from `ControlsNames`, so
 * names and nesting are part of the contract with the code that looks them up. Several groups
 * start out transparent and deaf to taps, and have to be switched on before they can be used.
 */
#include <fmt/format.h>

#include "battle/screen/ControlsNames.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/TimeOutCheck.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/PopIn.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"

namespace driftshot {
namespace {

constexpr float kMargin = 28.f;
constexpr Vec2 kActionSize{136.f, 144.f};
constexpr Vec2 kRoundSize{116.f, 122.f};
constexpr Vec2 kTeamAttackSize{420.f, 100.f};
// Transparency alone does not stop a group from catching taps, so interaction and raycasts are
// switched off along with it.
constexpr CanvasGroup::Settings kUnseen{.alpha = 0.f, .interactable = false, .blocksRaycasts = false};

Kit::Widget ActionButton(std::string name, Sprite icon = {}) {
  return Kit::IconButton(std::move(name), Centre().Size(kActionSize), Tone::Blue, icon);
}

// The index goes into the names of the parts as well: booster 0 holds `_BoosterIcon_0` and
// `_BoosterAmount_0`, so the parts of one booster can be told from those of another.
Builder BoosterButton(int index) {
  return ActionButton(fmt::format("_Booster_{}", index))
      .Rename("Icon", fmt::format("_BoosterIcon_{}", index))
      .Holding({Kit::Badge("Amount", "0", CentredOn({1.f, 1.f}, -20, -10).Size(62, 54))
                    .Rename("Text", fmt::format("_BoosterAmount_{}", index))})
      // Only the first is the tutorial's.
      .Active(index == 0);
}

/// What to fire, and then what else to do with the turn. The axe comes and goes, so it is last and moves nothing.
Builder ActionButtons() {
  // The boosters run 2, 1, 0, which puts number 0 next to the gap. The gap is 12 wide and has the
  // spacing of 12 on both sides, so the two groups stand 36 apart.
  const Builder row = Kit::Box("_BotButtonsLayout")
                          .With<HorizontalLayout>({.spacing = 12.f, .alignment = ChildAlignment::LowerLeft})
                          .Children({
                              ActionButton(ControlsNames::kButtonWeapon, "SpriteBase/Items/Tennis Ball")
                                  .Rename("Icon", ControlsNames::kIconWeapon),
                              BoosterButton(2),
                              BoosterButton(1),
                              BoosterButton(0),
                              Kit::Box("Gap", Sized(12, 0)),
                              ActionButton(ControlsNames::kSwapPosition, Kit::Icon("Swap")),
                              ActionButton(ControlsNames::kButtonChangeCharacter, Kit::Icon("Crew")),
                              ActionButton(ControlsNames::kAxepickBtn, Kit::Icon("Axe")).With<Kit::PopIn>(),
                          });
  // Wide enough for the full row: seven buttons of 136, the gap of 12 and seven spacings of 12
  // come to 1048 of the 1060. Another button would need a wider box.
  return Kit::Box(ControlsNames::kLeftButtonsContainer, BottomLeft(kMargin, kMargin).Size(1060, kActionSize.y))
      .With<CanvasGroup>(kUnseen)
      .Child(row);
}

Builder EmojiPicker(const Place& place) {
  // The position in this list is the number in the button's name: "Cool" is `EmojiButton_2`. The
  // array has the length of `kEmojiCount`, so a name too many does not compile, while one too few
  // would leave a null entry.
  constexpr const char* kFaces[InGameControlsComponent::kEmojiCount] = {"Happy",   "Laugh", "Cool",
                                                                        "Shocked", "Sad1",  "Angry"};
  // It opens to the left of its anchor, as its pivot moves from its left edge to its right.
  const Place closed{Vec2(1.f), Vec2(1.f), Vec2(0.f), {0.f, 36.f}, {0.f, 156.f}};
  // The width of 0 in `closed` is replaced by the fitter, which measures the row of faces. The
  // height is not fitted and stays at 156. Until it is opened, the panel is transparent and lets
  // taps through.
  const Builder panel = Kit::Panel(ControlsNames::kEmojiButtonPanel, closed)
                            .With<HorizontalLayout>({.spacing = 8.f, .padding = {24, 12, 24, 24}})
                            .With<SizeFitter>({.width = true})
                            .With<CanvasGroup>({.alpha = 0.f, .blocksRaycasts = false});
  for (int i = 0; i < std::ssize(kFaces); ++i) {
    panel.Child(Kit::PictureButton(fmt::format("EmojiButton_{}", i), Sized(112, 112),
                                   fmt::format("SpriteBase/Emojies/{}", kFaces[i])));
  }

  // Covers the purple face while the toggle is on, and lies beneath the icon, which therefore
  // stays visible in both states.
  const Builder lit = Kit::Picture("On", Stretch(), Kit::RoundSprite(Tone::Cream));
  const Builder toggle =
      Kit::Pressable(ControlsNames::kEmojiButton, Stretch(), Kit::RoundSprite(Tone::Purple))
          .Holding({lit, Kit::Picture("Icon", Span({0.19f, 0.27f}, {0.81f, 0.87f}), Kit::Icon("Emoji"))})
          .With<Toggle>({.whenOn = lit.Object()});
  return Kit::Box(ControlsNames::kEmojiParent, place)
      .With<CanvasGroup>({.alpha = 0.f, .blocksRaycasts = false})
      .Children({panel, toggle});
}

/// The round buttons stand in a line to the left of the team attack.
Place RoundPlace(int fromRight) {
  constexpr float kGap = 16.f;
  // Measured from the right: 28 of margin, 420 of team attack and two gaps of 16 give 480 for
  // place 0. Place 1 is a button and a gap further, at 612.
  const float x = kMargin + kTeamAttackSize.x + 2.f * kGap + static_cast<float>(fromRight) * (kRoundSize.x + kGap);
  return BottomRight(-x, kMargin - 4.f).Size(kRoundSize).Pivot(0.5f, 0.5f);
}

}  // namespace

// The bar and its button are siblings under one root, whose canvas group fades them together,
// while the button has a second group of its own. The component is added last because it collects
// parts that must exist by then.
Builder TeamAttackBar(const Place& place) {
  constexpr float kHeight = 68.f;
  constexpr float kRim = 10.f;
  // Both fills start at an amount of 0. Their height is the groove's less the rim above and below,
  // 68 - 20 = 48, so their round ends fit inside the track.
  const auto emptyFill = [](std::string name, Color tint) {
    return Kit::Capsule(std::move(name), Stretch(kRim), "Kit/Fill/Tintable", kHeight - 2.f * kRim, Fill::BarFromLeft)
        .Edit<Image>([&](Image& image) {
          image.SetColor(tint);
          image.SetFillAmount(0.f);
        });
  };
  constexpr Color kCharge = Color::Hex(0xffb83c);
  const Builder lead = emptyFill("SliderFillEffect", kWhite);
  const Builder fill = emptyFill("SliderMain", kCharge);
  const Builder glow =
      Kit::Capsule("Glow", Stretch(), "Kit/Shape/Rounded", kHeight * 1.3f).Edit<Image>([](Image& image) {
        image.SetAlpha(0.f);
      });
  // The parts are listed from back to front, so the white lead shows where it runs ahead of the
  // main fill. The groove is 76 narrower than the bar and shifted by half of that: at a width of
  // 420 it runs from 76 to 420. The icon ends at 112 and so overlaps its start.
  const Builder bar =
      Kit::Box("AbilityBar")
          .Child(
              Kit::Box("Groove", Span({0.f, 0.5f}, {1.f, 0.5f}).Size(-76, kHeight).Shifted(38, 0))
                  .Children({Kit::Box("GlowArea", Stretch(-5)).Child(glow),
                             Kit::Capsule("Track", Stretch(), "Kit/Panel/Track", kHeight), lead, fill,
                             Kit::Text("Title", Stretch(44, 0, 22, 0), Loc("INGAME_TEAM_ATTACK"), Kit::Display(34))}))
          .Child(Kit::Picture("Icon", Left(-4, 4).Size(116), Kit::Icon("TeamAttack")));
  // The centre is 80 above the bar's upper edge and the height is 132, so the button floats from
  // 14 to 146 above it.
  const Builder button = Kit::TextButton("TeamAttackButton", CentredOn({0.5f, 1.f}, 0, 80).Size(400, 132), Tone::Green,
                                         Loc("INGAME_FIRE_TOGETHER"))
                             .With<CanvasGroup>(kUnseen)
                             .With<Kit::IdleMotion>({.pulse = 0.035f, .period = 0.9f});

  return Kit::Box(ControlsNames::kTeamAbility, place)
      .With<CanvasGroup>()
      .Children({bar, button})
      .With<TeamAttackAbility>([&](TeamAttackAbility& ability) {
        ability.TeamAttackButton = button.Get<Button>();
        ability.SliderMain = fill.Get<Image>();
        ability.SliderFillEffect = lead.Get<Image>();
        ability.m_GroupMain = ability.Object().Get<CanvasGroup>();
        ability.m_AbilityBar = bar.Get<RectTransform>();
        // The first colour is the one the fill already has, so a cycle from the start of the list
        // begins without a jump.
        ability.Rainbow = {kCharge, Color::Hex(0xff8a9c), Color::Hex(0xff9cff), Color::Hex(0x5cd8ff),
                           Color::Hex(0x8cfa54)};
        ability.GlowBackground = glow.Get<Image>();
        ability.glowGradient = {Palette::Gold.WithAlpha(0.f), Palette::Gold, Palette::Cream};
        ability.sizeCurve = Curve::Smooth({{0.f, 0.f}, {1.f, 1.f}});
      });
}

// The settings and time-out panels stay outside the safe box, so that their backdrops can cover
// the whole screen. `TimeOutCheck` sits on the parent of the time-out panel, because the panel
// itself starts hidden and its parent does not.
Builder BattleControlsPanel() {
  return Kit::Box(ControlsNames::kPanel)
      .Children({
          Kit::SafeBox().Children({
              ActionButtons(),
              TeamAttackBar(BottomRight(-kMargin, kMargin + 8.f).Size(kTeamAttackSize)),
              Kit::RoundButton(ControlsNames::kZoomButton, RoundPlace(1), Tone::Purple, Kit::Icon("Zoom"))
                  .With<CanvasGroup>(kUnseen),
              EmojiPicker(RoundPlace(0)),
              Kit::RoundButton(ControlsNames::kSettingsButton, TopRight(-kMargin, -204).Size(98, 104), Tone::Plum,
                               Kit::Icon("Settings"))
                  .With<CanvasGroup>(),
          }),
          BattleSettingsPanel(),
          Kit::Box(ControlsNames::kTimeOut).With<TimeOutCheck>().Child(BattleTimeOutPanel()),
      });
}

}  // namespace driftshot
