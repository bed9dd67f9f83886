/*
 * Builds the upper part of the battle screen: a captain's card and health bar on both sides, the
 * turn clock, the special shot lines, the mission card and the wind indicator. One set of
 * functions serves both sides, as `Corner` turns distances from a side's own corner into places
 * and picks the side's names. Parts are stored in their components as they are built, so the order
 * matters where one part needs another: the health bar takes the portrait from a finished card.
 * `BattleTopBarPanel` puts it all together.
 */
#include "battle/BattleManager.hpp"
#include "battle/screen/BattleTopBarNames.hpp"
#include "battle/screen/MissionTracker.hpp"
#include "battle/screen/widgets/HealthbarUI.hpp"
#include "battle/screen/widgets/SpecialShotPooling.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "battle/setup/RandomNamesAI.hpp"
#include "core/menus/BackButton.hpp"
#include "core/sound/SoundManager.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/PopIn.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"
#include "scenes/templates/hazards/HazardTemplates.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kHealthBarSize{560.f, 58.f};

/// The two sides mirror each other: everything is placed by how far it is from its own side's upper corner.
struct Corner {
  // `kPlayerSide` stands on the left; any other value is treated as the right.
  int side;

  bool IsLeft() const { return side == kPlayerSide; }
  // Both arguments are given as positive distances. `At(192, 16)` is 192 to the right and 16 down
  // from the left corner, or 192 to the left and 16 down from the right one.
  Place At(float in, float down) const { return IsLeft() ? TopLeft(in, -down) : TopRight(-in, -down); }
  std::string Named(const char* left, const char* right) const { return IsLeft() ? left : right; }
};

// Fills `Flag` and `Username` of the card it is given, so the card's component has to exist before
// this is called.
Builder NameAndFlag(Corner corner, PlayerPersonalInfo& card) {
  const Kit::Style lettering = (corner.IsLeft() ? Kit::Display(44).Left() : Kit::Display(44).Right()).Typed();
  const Builder flag = Kit::Picture("Flag", Stretch()).Into(card.Flag);
  // The flag is the first child on both sides. Reversing the row on the right puts it at the outer
  // end there too, with the name towards the middle of the screen.
  return Kit::Box("NameRow", corner.At(192, 16).Size(500, 56))
      .With<HorizontalLayout>({.spacing = 14.f,
                               .alignment = corner.IsLeft() ? ChildAlignment::MiddleLeft : ChildAlignment::MiddleRight,
                               .reversed = !corner.IsLeft()})
      .Child(Kit::Box("FlagHolder", Sized(58, 45)).Child(Kit::Box("Frame").Child(flag)))
      .Child(Kit::Text("Username", Sized(420, 56), "", lettering).Into(card.Username));
}

Builder CaptainCard(Corner corner) {
  const Builder root =
      Kit::Box(corner.Named(BattleTopBarNames::kPlayerPersonalInfoLeft, BattleTopBarNames::kPlayerPersonalInfoRight))
          .With<CanvasGroup>()
          .With<PlayerPersonalInfo>();
  // Taken from the root before it has children, since they write themselves into the card's
  // fields.
  PlayerPersonalInfo& card = *root.Get<PlayerPersonalInfo>();
  // Stores the root's own canvas group in the card, which fades the name, portrait and level as
  // one.
  return root.Into(card.CanvasGroup)
      .Children({
          NameAndFlag(corner, card),
          Kit::Portrait("Portrait", corner.At(24, 16).Size(156)).Link("Icon", card.UserIcon),
          Kit::Box("LevelHolder", corner.At(12, 116).Size(72))
              .Child(Kit::Picture("LevelIcon", Stretch()).Into(card.LevelIcon)),
      });
}

/// The streak of light along a bar of that height, which a tinted fill cannot carry itself.
Builder BarGloss(float height) {
  // Everything scales with the bar: at a height of 58 the streak is about 7.5 thick and lies about
  // 15 below the upper edge. Its inset of 29, half the height, keeps it off the round ends.
  const float thickness = height * 0.13f;
  return Kit::Capsule("Gloss", TopBand(thickness, height * 0.5f).Shifted(0, -height * 0.26f), "Kit/Shape/Rounded",
                      thickness)
      .Edit<Image>([](Image& image) { image.SetAlpha(0.3f); });
}

// `face` is the portrait's icon from the captain's card. The bar turns it to suit the side, and
// shakes its parent when damage comes in.
Builder HealthBar(Corner corner, Ref<SceneObject> face) {
  constexpr float kRim = 9.f;
  // The fill is anchored at the side's own corner, so both bars shrink away from the middle of the
  // screen.
  const Fill drain = corner.IsLeft() ? Fill::BarFromLeft : Fill::BarFromRight;
  const auto strip = [&](std::string name, const Sprite& sprite, Fill fill) {
    return Kit::Capsule(std::move(name), Stretch(kRim), sprite, kHealthBarSize.y - 2.f * kRim, fill);
  };
  // Lies behind the main fill, so red shows where the main fill is the shorter of the two.
  const Builder red = strip("RedFill", Kit::FillSprite(Tone::Red), drain);
  const Builder fill = strip("Fill", "Kit/Fill/Tintable", drain);
  // Covers the full bar whatever the health, as it has no fill direction, and is transparent until
  // a flash.
  const Builder flash = strip("Flash", Kit::FillSprite(Tone::Cream), Fill::None)
                            .Edit<Image>([](Image& image) { image.SetAlpha(0.f); })
                            .With<UI_FlashEffect>({.fadeSpeed = 4.f});

  const Builder bar =
      Kit::Capsule(corner.Named(BattleTopBarNames::kHealthBarL, BattleTopBarNames::kHealthBarR), Stretch(),
                   "Kit/Panel/Track", kHealthBarSize.y)
          .Children({red, fill, BarGloss(kHealthBarSize.y), flash})
          .With<HealthbarUI>([&](HealthbarUI& health) {
            health.healthbarImage = fill.Get<Image>();
            health.RedHealthbarImage = red.Get<Image>();
            health.UiFlashEffect = flash.Get<UI_FlashEffect>();
            health.HealthGradient = Gradient::Keyed(
                {{0.15f, Color::Hex(0xff8a3c)}, {0.4f, Color::Hex(0xffe040)}, {0.65f, Color::Hex(0x8cfa54)}});
            health.faceUi = face;
            health.SetFaceDirectionUI(corner.side);
            health.OnGetDamage.Add(face, [face] {
              // A hit may land while the last shake is still running. Finishing that one first
              // makes the next punch start from the resting angle, so that tilts do not add up.
              KillTweens(face->Parent(), Finish::Yes);
              PunchAngle(face->Parent(), 14.f, 0.5f);
            });
          });
  return Kit::Box("Health", corner.At(158, 76).Size(kHealthBarSize)).Child(bar);
}

// Starts hidden, and its pivot is its centre, so `PopIn` scales it about the middle. The barrel
// and the arrow have idle motions of their own with different periods.
Builder BarrelSign(Corner corner) {
  const Builder barrel = Kit::Picture("Barrel", Stretch(12), "SpriteBase/Drops/Barrel")
                             .With<Kit::IdleMotion>({.rock = 9.f, .period = 1.4f});
  return Kit::Picture(corner.Named(BattleTopBarNames::kBarrelLeft, BattleTopBarNames::kBarrelRight),
                      corner.At(400, 142).Size(96, 100).Pivot(0.5f, 0.5f), Kit::RoundSprite(Tone::Cream))
      .Child(barrel)
      .Child(Kit::Picture("Arrow", CentredOn({1.f, 0.f}, -8, 16).Size(52), Kit::Icon("ArrowUp"))
                 .With<Kit::IdleMotion>({.sway = {0.f, 5.f}, .period = 0.9f}))
      .With<Kit::PopIn>()
      .Hidden();
}

Builder Side(Corner corner) {
  // Built ahead of the list because the health bar needs its portrait. In the list it still
  // follows the bar, so the portrait is drawn over the bar's end.
  const Builder card = CaptainCard(corner);
  return Kit::Box(corner.Named("LeftPlayer", BattleTopBarNames::kRightPlayer))
      .Children({
          HealthBar(corner, card.Get<PlayerPersonalInfo>()->UserIcon->Object()),
          card,
          BarrelSign(corner),
          EmojiBubble(corner.side, corner.At(204, 140))
              .Named(corner.Named(BattleTopBarNames::kEmojiControllerL, BattleTopBarNames::kEmojiControllerR)),
      });
}

Builder TurnClock() {
  constexpr float kDial = 208.f;
  constexpr float kCaptionHeight = 96.f;
  Ref<Image> ring;
  Ref<Label> time;
  Ref<Label> caption;
  // Starts at a scale of 0, so the dial is out of sight until something scales it up.
  const Builder dial =
      Kit::Picture("Dial", Top().Size(kDial).Pivot(0.5f, 0.5f), "Kit/Clock/Dial")
          .Scale(0.f)
          .Child(Kit::Box("Ring")
                     .With<Image>({.sprite = "Kit/Clock/Ring", .fill = Fill::Anticlockwise, .stopsPointer = false})
                     .Into(ring))
          .Child(Kit::Text(BattleTopBarNames::kTimerText, Centre(0, 2).Size(140, 70), "", Kit::Display(46)).Into(time));
  // The caption hangs from the slot's upper edge, and is drawn up out of sight when its pivot moves to its foot.
  Place stowed = Top().Size(520, kCaptionHeight);
  // With the pivot at its foot, the caption of 96 lies wholly above the slot, where the mask cuts
  // it off. With the pivot at 1 it would fill the slot exactly.
  stowed.pivot.y = 0.f;
  // Starts 198 below the clock's upper edge, 10 short of its foot at 208. The slot is listed
  // before the dial, so the dial covers that overlap.
  const Builder slot = Kit::Box("CaptionSlot", Top(0, 10.f - kDial).Size(520, kCaptionHeight))
                           .With<Mask>()
                           .Child(Kit::Text(BattleTopBarNames::kTimerTurn, stowed, "", Kit::Display(54)).Into(caption));

  return Kit::Box(BattleTopBarNames::kTimer, Top(0, -14).Size(kDial))
      .Scale(TurnTimerUI::kRestingScale)
      .Children({slot, dial})
      .With<CanvasGroup>()
      .With<TurnTimerUI>([&](TurnTimerUI& clock) {
        clock.CircleImage = ring;
        clock.timerText = time;
        clock.turnText = caption;
        // The two gold keys hold one colour from 0.45 to 0.6; the blending happens on either side
        // of that stretch.
        clock.gradient = Gradient::Keyed(
            {{0.25f, Palette::Danger}, {0.45f, Palette::Gold}, {0.6f, Palette::Gold}, {0.8f, Palette::Go}});
        clock.RedColor = Color::Hex(0xff6a55);
        // The timer starts for both sides' turns, so the sound asks whose turn it is and is played
        // for the player's alone.
        clock.onStartTimer.Add([] {
          if (BattleManager::Instance().IsPlayersTurn()) SoundManager::Instance().PlayGivenSound("Sound/Battle/Turn");
        });
      });
}

Builder SpecialShots() {
  // Five lines fit: at 76 each with four spacings of 12 they take 428 of the 480, and a sixth
  // would need 516.
  return Kit::Box(BattleTopBarNames::kSpecialShotContainer, TopLeft(24, -216).Size(560, 480))
      .With<VerticalLayout>({.spacing = 12.f, .alignment = ChildAlignment::UpperLeft})
      .With<SpecialShotPooling>([](SpecialShotPooling& pool) {
        // The function is passed, not a finished line, so the pool can build as many as it needs.
        pool.LineTemplate = SpecialShotLine;
        pool.sounClip = "Sound/Battle/SpecialShot";
      });
}

Builder MissionCard() {
  constexpr Vec2 kBar{MissionTracker::kBarWidth, 36.f};
  // The track is 16 larger than the bar in both directions, a rim of 8 all round. Inside, the
  // green bar has its full width and lies in a masked window, so it can be slid sideways to show
  // progress without squeezing its round ends.
  const Builder bar = Kit::Capsule("Bar", BottomRight(-30, 30).Size(kBar + 16.f), "Kit/Panel/Track", kBar.y + 16.f)
                          .Child(Kit::Box("Window", Centre().Size(kBar))
                                     .With<Mask>({.shape = "Kit/Shape/Rounded", .borderScale = 0.7f})
                                     .Child(Kit::Capsule(BattleTopBarNames::kMissionBarPivot, Centre().Size(kBar),
                                                         Kit::FillSprite(Tone::Green), kBar.y)))
                          .Child(Kit::Text(BattleTopBarNames::kProgressText, Stretch(), "", Kit::Display(32)));
  const Builder card =
      Kit::Panel(BattleTopBarNames::kMissionPivot, Left().Size(520, 190))
          .With<Button>()
          .Children({Kit::Picture("Icon", Left(24, 4).Size(120), Kit::Icon("Missions")),
                     Kit::Text(BattleTopBarNames::kMissionText, TopRight(-30, -16).Size(340, 86), "", Kit::Body(32)),
                     bar});
  // Starts transparent and lets taps through, so the unseen card's button does not catch them.
  return Kit::Box(BattleTopBarNames::kMissionsTab, Left(24, 0).Size(520, 190))
      .With<CanvasGroup>({.alpha = 0.f, .blocksRaycasts = false})
      .Child(card);
}

}  // namespace

// The two sides come from the same function, and the right one also gets `RandomNamesAI` on its
// root. The back button's object stays outside the safe box.
Builder BattleTopBarPanel() {
  return Kit::Box(BattleTopBarNames::kPanel)
      .Child(Kit::SafeBox().Children({
          SpecialShots(),
          Side({kPlayerSide}),
          Side({kOpponentSide}).With<RandomNamesAI>(),
          TurnClock(),
          MissionCard(),
          WindIndicator(TopRight(-20, -326)),
          // No match tracks missions yet, so the card would be empty.
          Kit::RoundButton(BattleTopBarNames::kMissionToggleButton, Left(24, 160).Size(104, 110), Tone::Blue,
                           Kit::Icon("Missions"))
              .Hidden(),
      }))
      .Child(Kit::Box(BattleTopBarNames::kBackButton).With<BackButton>());
}

}  // namespace driftshot
