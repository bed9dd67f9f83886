/*
 * Shows the game's small effects on a bare stage, caught while they move. Every picture begins
 * with EmptyStage, which swaps the home scene for a camera and a canvas, and then spawns its
 * widgets under that canvas or its sprites in the world. ShowWidgets plays one reward scene for
 * two pictures that differ only in how long they wait. ShowBehaviours fills the upper part of the
 * screen with titled tiles and the lower part with world objects.
 */
#include "battle/Sides.hpp"
#include "devtools/DebugSizes.hpp"
#include "effects/animators/CurveAnimators.hpp"
#include "effects/animators/Movers.hpp"
#include "effects/animators/PatternScrollers.hpp"
#include "effects/animators/PoseAnimators.hpp"
#include "effects/animators/SpriteFades.hpp"
#include "effects/animators/TweenAnimators.hpp"
#include "effects/currency/CurrenciesUI.hpp"
#include "effects/currency/RewadCoins.hpp"
#include "effects/placement/FillHandles.hpp"
#include "effects/placement/MU_Raycast.hpp"
#include "effects/placement/PointsPath.hpp"
#include "effects/relays/Spawners.hpp"
#include "effects/widgets/Carousels.hpp"
#include "effects/widgets/EmojiControllerUI.hpp"
#include "effects/widgets/NotificationPanel.hpp"
#include "effects/widgets/TextWobble.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "playtest/Registry.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"

namespace driftshot {
namespace {

constexpr char kCoin[] = "SpriteBase/Currencies/SC";
constexpr char kGem[] = "SpriteBase/Currencies/HC";
constexpr char kStar[] = "SpriteBase/Currencies/XP";

/// Clears the home scene away, and leaves a camera and a canvas.
Ref<SceneObject> EmptyStage(Playtester& tester) {
  tester.Run("skip-to MainMenu");
  // The old scene goes before the new camera and canvas are spawned, so unloading it cannot take
  // them along.
  Service<World>().UnloadScene();
  MainCamera(6.f).Edit<Camera>([](Camera& camera) { camera.SetBackground(Palette::Blue); }).Spawn();
  return Kit::ScreenCanvas("Stage").Spawn();
}

void ShowWidgets(Playtester& tester, float seconds) {
  const Ref<SceneObject> stage = EmptyStage(tester);
  FlyingCurrencyLayer().Spawn();
  CurrencyCounters(Top(0, -24)).Spawn({stage})->Get<CurrenciesUI>()->InitializeTexts("12", "4,250", "85");
  for (const int side : kBothSides) {
    // The side serves directly as the horizontal anchor, and the offset changes sign with it, so
    // that the two portraits and bubbles mirror each other.
    const Vec2 corner{side, 1.f};
    const float x = side == kPlayerSide ? 110.f : -110.f;
    Kit::Portrait("Portrait", CentredOn(corner, x, -100).Size(150), "SpriteBase/Emojies/Pirate").Spawn({stage});
    const Sprite emoji = side == kPlayerSide ? "SpriteBase/Emojies/Laugh" : "SpriteBase/Emojies/Angry";
    EmojiBubble(side, Pinned(corner, x, -170)).Spawn({stage})->Get<EmojiControllerUI>()->ShowEmoji(emoji, 3.f, false);
  }
  tester.Wait(0.1f);
  // The icons are looked up by name among the live objects, so the counters have to be spawned
  // before the coins are sent to them.
  RewadCoins::instance()->Animate(RewadCoins::Type::SC, {-3.f, -1.f}, FindObject("ScIcon"), 18);
  RewadCoins::instance()->Animate(RewadCoins::Type::HC, {4.f, -1.f}, FindObject("HcIcon"), 10);
  tester.Wait(seconds);
}

// A tile's content sits 26 above the centre to leave room for the title below. A Prop of 110, for
// example, ends 26 - 55 = -29 from the centre of the panel, whose lower edge is at -125.
Builder Tile(const char* title, const Builder& content) {
  return Kit::Panel(title, Sized(440, 250), Kit::Surface::Plum)
      .Children({content, Kit::Text("Title", BottomBand(60, 20).Shifted(0, 14), title, Kit::Display(30))});
}

Builder Prop(Sprite sprite) { return Kit::Picture("Prop", Centre(0, 26).Size(110), sprite); }

Builder Words() { return Kit::Text("Words", Centre(0, 26).Size(400, 100), "All hands ahoy!", Kit::Display(46)); }

Builder HandledBar() {
  Ref<Image> fill;
  const Builder bar = Kit::Bar("Bar", Centre(0, 26).Size(340, 50), Tone::Green, 0.6f).Link("Fill", fill);
  // The knob is anchored to the bar's right end, though the fill covers only 0.6 of the width, or
  // 204 of 340. HandleUI is given the fill image to work from.
  return bar.Child(Kit::Picture("Knob", CentredOn({1.f, 0.5f}).Size(80), kStar).With<HandleUI>({fill}));
}

Builder Carousel() {
  // Nothing exists yet when these references are handed to Crusel. This function only describes
  // the widget, and the objects appear when ShowBehaviours spawns the tiles.
  Ref<RectTransform> row, centre;
  const auto item = [](float x, Sprite sprite) { return Kit::Picture("Item", Centre(x, 26).Size(100), sprite); };
  return Kit::Box("Carousel")
      .Child(Kit::Box("Row").Into(row).Children({item(-130, kCoin), item(0, kGem), item(130, kStar)}))
      .Child(Kit::Box("Centre").Into(centre))
      .With<Crusel>({row, centre, Vec3(1.4f), Vec3(0.7f)});
}

// Four tiles of 440 take 1760 of a row's 1850, which leaves 90 for the gaps, and two rows of 250
// take 500 of the band's 540. A fifth tile in a row or a third row needs new sizes.
Builder Tiles() {
  const Curve swell = Curve::Smooth({{0.f, 0.f}, {1.f, 1.f}});
  // Begins and ends with the same colour, so that a sweep which wraps round shows no jump.
  const Gradient rainbow{Palette::Danger, Palette::Gold, Palette::Go, Palette::Blue, Palette::Danger};
  const Builder pattern = Ui("Pattern", Centre(0, 26).Size(360, 130))
                              .With<Image>({.sprite = kCoin, .mode = DrawMode::Tiled, .borderScale = 0.5f});
  return Kit::Column("Tiles", TopBand(540), 14)
      .Children(
          {Kit::Row("Row", Sized(1850, 250), 20)
               .Children({Tile("Position", Prop(kCoin).With<AB_Position>({.positionA = {-140, 26, 0},
                                                                          .positionB = {140, 26, 0},
                                                                          ._Effect = ProgressEffect::PingPong,
                                                                          .Speed = 1,
                                                                          .Loop = true,
                                                                          .PlayOnStart = true})),
                          Tile("Scale and spin", Prop(kStar)
                                                     .With<Rotator>({.OneCicleDur = 6})
                                                     .With<AB_ScaleByCurve>({Vec3(0.5f), Vec3(1.4f), swell, 1.f})),
                          Tile("Pattern", pattern.With<RawImageOffsetMove>()), Tile("Fill handle", HandledBar())}),
           Kit::Row("Row", Sized(1850, 250), 20)
               .Children({Tile("Vertex wobble", Words().With<VertexWobble>()),
                          Tile("Character wobble", Words().With<CharacterWobble>()),
                          Tile("Word wobble", Words().With<WordWobble>({rainbow})), Tile("Carousel", Carousel())})});
}

// Drawn by a SpriteRenderer in the world, unlike Prop, which is a picture on the canvas. Its size
// and place are therefore in world units.
Builder Token(Sprite sprite, float size) {
  return Build("Token").With<SpriteRenderer>({.sprite = sprite, .size = Vec2(size)});
}

void ShowBehaviours(Playtester& tester) {
  const Ref<SceneObject> stage = EmptyStage(tester);
  Tiles().Spawn({stage});
  // A template is a recipe and not an object: each call builds a new coin with a body of its own.
  const Template chip = [] { return Token(kCoin, 0.5f).With<Body>(); };
  Build("Explosion").At(-8, -5).With<ExplosionEffect>({{chip}, 12, 20.f, 5.f, 9.f}).Spawn();
  Token(kGem, 1.5f).At(-5, -2).With<BlinkSprite>({0.2f, 1.f, 1.f}).Spawn();
  Token(kGem, 1.5f).At(-5, -4).With<SpriteFade>({.StartOnStart = true, .FadeSpeed = 1.f}).Spawn();
  Build("Sizes").At(-2, -2.5f).With<DebugSizes>({{2.5f, 1.5f}, 1.f, 2.5f}).Spawn();
  Build("Probe").At(0.5f, -4.5f).Angle(40).With<MU_Raycast>({4.f, 0.06f}).With<DebugSizes>().Spawn();

  // The children are placed relative to the path, so Top is at (7, -1.5) in the world and End at
  // (9, -4.5). The path is spawned before the token below, which needs its PointsPath and starts
  // from the path's own position.
  const auto path = Build("Path")
                        .At(5, -4.5f)
                        .Children({Build("Top").At(2, 3), Build("End").At(4, 0)})
                        .With<PointsPath>({.GetPoints = true})
                        .With<DebugSizes>()
                        .Spawn();
  Token(kStar, 1.f)
      .At(5, -4.5f)
      .With<PointsTracker>({.Path = path->Get<PointsPath>(), .useFixeRotation = true, .Speed = 3.f})
      .Spawn();
  // Without this wait the shot would show everything in its starting state.
  tester.Wait(0.7f);
}

const GalleryPicture kBurst("effects-reward-burst", "rewards sprung out, counters and emoji bubbles",
                            [](Playtester& tester) { ShowWidgets(tester, 0.8f); });

// The same scene as kBurst, seen 0.7 seconds later.
const GalleryPicture kFlight("effects-reward-flight", "rewards on their way to the counters",
                             [](Playtester& tester) { ShowWidgets(tester, 1.5f); });

const GalleryPicture kNotification("effects-notification", "the notification line, under a screen flash",
                                   [](Playtester& tester) {
                                     const Ref<SceneObject> stage = EmptyStage(tester);
                                     NotificationLine().Spawn({stage})->Get<NotificationPanel>()->SetNotification(
                                         "Please try again.");
                                     tester.Wait(0.5f);
                                     // The flash starts only after the line has had half a second
                                     // to appear, and gets just 0.1 seconds itself, so that the
                                     // shot catches it before it has faded away.
                                     ScreenFlash().Spawn({stage})->Get<UI_FlashEffect>()->StartFadeOff(0.3f, 0.f);
                                     tester.Wait(0.1f);
                                   });

const GalleryPicture kBehaviours("effects-behaviours", "the small animators and widgets, caught in motion",
                                 ShowBehaviours);

}  // namespace
}  // namespace driftshot
