/*
 * Builds the two screens that set the player against an opponent: a lobby window that searches and
 * then reveals both sides, and a loading screen. They share the split sky, the front wave, the
 * emblem and the captain's card, and `Outwards` mirrors positions between the sides. They differ
 * in how their parts are reached: the lobby links them into its component while they are built,
 * whereas the loading screen gets unique names with a suffix for each side. Children are painted
 * in order, so the order in each list decides what covers what.
 */
#include "battle/Sides.hpp"
#include "battle/screen/LoadingVsMenu.hpp"
#include "battle/screen/MessageBattleLobbyVersus.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "battle/setup/RandomNamesAI.hpp"
#include "core/menus/StillBelow.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Pointer.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"

namespace driftshot {
namespace {

// Used for the place, the slider inside it and the loading screen's cards alike, since the card's
// parts are laid out to fit it.
constexpr Vec2 kCardSize{720.f, 190.f};
/// From the middle of the screen to the middle of a side's card and raft.
constexpr float kSideX = 510.f;
/// Heights above the foot of the stage.
constexpr float kBackCrest = 250.f;
// Higher than the foot of the raft pictures, so the front wave, painted after them, hides their
// lowest 176 - 100 = 76 units and the rafts seem to sit in the water.
constexpr float kFrontCrest = 176.f;
constexpr float kRaftPictureFoot = 100.f;

/// -1 for the player's side, and 1 for the opponent's.
float Outwards(int side) { return side == kPlayerSide ? -1.f : 1.f; }

/// As wide as the screen, but never higher than 1080, so that a tall screen keeps the rafts near its middle.
Builder Stage(std::string name) { return Kit::Box(std::move(name), Span({0.f, 0.5f}, {1.f, 0.5f}).Size(0, 1080)); }

/// Two skies, blue and red, that meet in a slanting seam. They reach beyond any screen. Over a window's fade-in, the
/// screen behind them can `standStill`, so that it is painted once while it shows through.
Builder SplitSky(bool standStill = false) {
  // The blue covers the full 3800, and the red lies over its right half, from the middle outwards.
  // The red and the seam turn together inside "Slant", so they stay aligned, and the blue behind
  // leaves no gap where they tilt away.
  constexpr Vec2 kHalf{1900.f, 2200.f};
  constexpr float kSlant = -9.f;
  const auto rays = [](int side) {
    return Kit::Rays("Rays", Bottom(Outwards(side) * (kSideX + 60.f), -200).Size(1240), kWhite.WithAlpha(0.4f));
  };
  const Builder blue = Kit::Wash("BlueSky", Centre().Size(2.f * kHalf.x, kHalf.y), Color::Hex(0x3d9df0));
  // The result is dropped, so this counts on `With` changing the object that `blue` stands for.
  if (standStill) blue.With<StillBehindDim>();
  return Kit::Box("Skies").With<HitArea>().Children({
      blue,
      Kit::Box("Slant").Angle(kSlant).Children({
          Kit::Wash("RedSky", Centre(Outwards(kOpponentSide) * kHalf.x / 2.f).Size(kHalf), Color::Hex(0xf2694c)),
          Kit::Wash("SeamOutline", Centre().Size(40, kHalf.y), Palette::Outline, "Kit/Shape/Rounded"),
          Kit::Wash("Seam", Centre().Size(22, kHalf.y), Palette::Cream, "Kit/Shape/Rounded"),
      }),
      Kit::Wash("Dusk", TopBand(420), Palette::Panel.WithAlpha(0.45f), "Kit/Shape/Fade"),
      Stage("Distance")
          .Children(
              {rays(kPlayerSide), rays(kOpponentSide), Kit::Wave("Loading/Sea/BackWave", kBackCrest, -0.05f, 0.5f)}),
  });
}

Builder FrontWave() {
  constexpr float kDepth = 1000.f;
  // Fills the sea below the stage, which ends before the screen does on a tall display. The shift
  // of 4 - 1000 = -996 leaves the band's top 4 units above the wave's foot, an overlap that
  // prevents a visible gap.
  const Builder deep = Kit::Wash("Deep", BottomBand(kDepth).Shifted(0, 4 - kDepth), Color::Hex(0x0f5ba0));
  return Kit::Wave("Loading/Sea/FrontWave", kFrontCrest, 0.09f, 0.f).Child(deep);
}

// Slams in from three times its size. The entrance is on the outer box and the pulse on the
// picture, so they do not fight over one scale, and the letters pulse along as a child of the
// picture.
Builder VersusEmblem() {
  return Kit::Box("VersusEmblem", Centre(6, 40).Size(400))
      .With<Kit::Entrance>({.fromScale = 3.f})
      .Child(Kit::StarBurst("Stars", Centre()))
      .Child(Kit::Picture("Burst", Stretch(), "SpriteBase/Results/Versus")
                 .With<Kit::IdleMotion>({.pulse = 0.025f, .period = 0.8f})
                 .Child(Kit::Text("Letters", Centre(0, 4).Size(260, 170), Loc("LOBBY_VERSUS"), Kit::Display(132))
                            .Angle(6.f)));
}

/// A captain's card. Parts: "Portrait", "Name", "Flag" two levels inside its holder, and "Level", which holds `level`.
Kit::Widget Card(const Builder& level) {
  // The part names are what callers rely on: `SlidingCard` links them and `NamedCard` renames
  // them, so a change here has to be made in both.
  Kit::Style name = Kit::Body(56).Left().Typed();
  name.weight = FontWeight::Black;
  return Kit::Box("Card").Children({
      Kit::Panel("Plate", Stretch(90, 26, 0, 22), Kit::Surface::Cream),
      Kit::Text("Name", Stretch(236, 40, 136, 46), "", name),
      Kit::Box("FlagHolder", Right(-34, 3).Size(88, 68))
          .Child(Kit::Box("FlagFrame").Child(Kit::Picture("Flag", Stretch()))),
      Kit::Portrait("Avatar", Left().Size(210)).Rename("Icon", "Portrait"),
      Kit::Box("Level", BottomLeft(130, -44).Size(112)).Child(level),
  });
}

// With a width of 720 around 510, each card spans 150 to 870 from the middle, which leaves 300
// between the two.
Place CardPlace(int side) { return Top(Outwards(side) * kSideX, -64).Size(kCardSize); }

/// Its pivot slides it in from the left; for the opponent the way is mirrored, and the card mirrored back.
Builder SlidingCard(int side, Ref<PlayerPersonalInfo>& link) {
  // 1 for the player and -1 for the opponent. It is applied twice, on the place and on the card:
  // the first flips the direction of the slide, and the second undoes the flip, as -1 * -1 = 1, so
  // that the text reads normally.
  const float facing = -Outwards(side);
  const Builder slider = Kit::Box(side == kPlayerSide ? "PlayerCard" : "OpponentCard", Left().Size(kCardSize))
                             .With<PlayerPersonalInfo>()
                             .Into(link);
  // Uses `link`, so the slider with its component has to be made first.
  slider.Child(Card(Kit::Picture("LevelIcon", Stretch()).Into(link->LevelIcon))
                   .Link("Name", link->Username)
                   .Link("Flag", link->Flag)
                   .Link("Portrait", link->UserIcon)
                   .Scale(facing, 1.f));
  return Kit::Box("CardPlace", CardPlace(side)).Scale(facing, 1.f).Child(slider);
}

// The side sets the phase, which keeps the two rafts from rocking in step, and the picture lets
// pointer events through.
Builder RaftPicture(int side, Ref<Image>& link) {
  return Kit::Box(side == kPlayerSide ? "RawImage_L" : "RawImage_R",
                  Bottom(Outwards(side) * kSideX, kRaftPictureFoot).Size(980, 700))
      .With<Image>({.stopsPointer = false})
      .Into(link)
      .With<Kit::IdleMotion>({.sway = {0.f, 7.f}, .rock = 1.2f, .phase = 0.4f * side});
}

Builder SearchSign() {
  return Kit::Box("Searching", Centre(0, 60).Size(0.f))
      .Children({
          Kit::Spinner("Spinner", Centre(0, 40).Size(240)),
          Kit::Capsule("Plate", Centre(0, -160).Size(740, 104), "Kit/Panel/Track", 104)
              .Child(Kit::Text("Text", Stretch(44, 4), Loc("LOBBY_SEARCHING"), Kit::Display(54))),
      });
}

// One name serves for both the object and the clip, so "Left" plays "Sound/Lobby/Left".
Builder Sound(std::string_view name, Ref<AudioSource>& link) {
  return Build(std::string(name)).With<AudioSource>({.clip = AudioClip("Sound/Lobby/" + std::string(name))}).Into(link);
}

/// The loading screen finds its parts by name.
Builder NamedCard(int side) {
  // Both cards sit under the same root, so without the suffix a search by name could not tell the
  // sides apart.
  const std::string suffix = side == kPlayerSide ? "_L" : "_R";
  const Builder level = Kit::Badge("LevelBadge", "", Centre().Size(80, 76)).Rename("Text", "UserLevelText" + suffix);
  const Builder card = Card(level)
                           .Rename("Name", "_Username" + suffix)
                           .Rename("Flag", "_UserFlagIcon" + suffix)
                           .Rename("Portrait", "_UserRankIcon" + suffix);
  // The height comes to 150 + 130 = 280 for the player and -150 + 130 = -20 for the opponent, so
  // the cards stand 300 apart on a diagonal.
  return Kit::Box(side == kPlayerSide ? "LeftPlayer" : "RightPlayer",
                  Centre(Outwards(side) * kSideX, -Outwards(side) * 150.f + 130.f).Size(kCardSize))
      .Children({card, Kit::Text("_UserClanName" + suffix, Bottom(100, -40).Size(440, 50), "", Kit::Display(36))});
}

}  // namespace

Builder VersusLobby() {
  // The component is added before the children, because they write their links into it as they are
  // built.
  const Builder root = Kit::WindowRoot("MessageBattleLobbyVersus").With<MessageBattleLobbyVersus>();
  MessageBattleLobbyVersus& lobby = *root.Get<MessageBattleLobbyVersus>();
  // In "FaceOff" the wave follows the rafts to cover their feet, and the cards follow the wave to
  // stay clear of it. The search sign starts visible and the emblem hidden. The fader comes after
  // the exit button and covers it, but does not block raycasts, so the button can still be
  // pressed.
  return root.Children({
      SplitSky(true),
      Stage("FaceOff").Children({
          RaftPicture(kPlayerSide, lobby.RawImage_L),
          RaftPicture(kOpponentSide, lobby.RawImage_R),
          FrontWave(),
          SlidingCard(kPlayerSide, lobby._InfoCards[kPlayerSide]),
          SlidingCard(kOpponentSide, lobby._InfoCards[kOpponentSide]),
      }),
      SearchSign().Into(lobby.Searching),
      VersusEmblem().Hidden().Into(lobby.VersusEmblem),
      Kit::SafeBox().Child(
          Kit::CloseButton("ExitButton", TopRight(-36, -30).Size(112, 118).Pivot(0.5f, 0.5f)).Into(lobby.ExitButton)),
      Kit::Wash("Fader", Stretch(), Palette::Outline).With<CanvasGroup>({.blocksRaycasts = false}).Into(lobby.Fader),
      Sound("Start", lobby._SoundsList.OnStart),
      Sound("Left", lobby._SoundsList.LeftSpawn),
      Sound("Right", lobby._SoundsList.RightSpawn),
      Sound("Versus", lobby._SoundsList.Bells),
  });
}

Builder VersusLoadingScreen() {
  constexpr int kOverWindows = 1500;
  // Only the opponent's card carries `RandomNamesAI`. The sky is made without `standStill`, which
  // is meant for a window's fade-in.
  return Kit::ScreenCanvas("LoadingVsMenu", kOverWindows)
      .Children({SplitSky(), Stage("Sea").Child(FrontWave()), NamedCard(kPlayerSide),
                 NamedCard(kOpponentSide).With<RandomNamesAI>(), VersusEmblem()})
      .With<LoadingVsMenu>([](LoadingVsMenu& screen) {
        // The numbers add up to 100, so a change to one needs another adjusted to keep that total.
        screen.FlagsForAI = {{"US", 25.f}, {"DE", 12.f}, {"BR", 10.f}, {"TR", 8.f},
                             {"FR", 8.f},  {"ES", 6.f},  {"IT", 6.f},  {"Rest", 25.f}};
      });
}

}  // namespace driftshot
