// The small behaviours that no shipped screen places, each on an object of its own, so that every one of them runs
// in the real frame loop at least here.

#include "effects/animators/CurveAnimators.hpp"
#include "effects/animators/Movers.hpp"
#include "effects/animators/PatternScrollers.hpp"
#include "effects/animators/PoseAnimators.hpp"
#include "effects/animators/Scalers.hpp"
#include "effects/animators/TweenAnimators.hpp"
#include "effects/currency/RankingAnimationSystem.hpp"
#include "effects/placement/ColliderAnchors.hpp"
#include "effects/placement/FillHandles.hpp"
#include "effects/placement/ScreenPlacement.hpp"
#include "effects/placement/Trackers.hpp"
#include "effects/relays/EventRelays.hpp"
#include "effects/relays/Spawners.hpp"
#include "effects/relays/Tool_ActionSequence.hpp"
#include "effects/widgets/Carousels.hpp"
#include "effects/widgets/MenuManager.hpp"
#include "effects/widgets/SmallWidgets.hpp"
#include "effects/widgets/Swaps.hpp"
#include "effects/widgets/WeaponElement.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LayoutGroups.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Toggle.hpp"
#include "playtest/Registry.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {
namespace {

constexpr char kCoin[] = "SpriteBase/Currencies/SC";
constexpr char kGem[] = "SpriteBase/Currencies/HC";
constexpr char kStar[] = "SpriteBase/Currencies/XP";
// Six tiles and five gaps of 16 make a row 6 × 290 + 80 = 1820 wide; four rows and three gaps of
// 24 make 664 + 72 = 736. A change here resizes the whole grid.
constexpr Vec2 kTileSize{290, 166};
// Lifts the props off the tile's centre to make room for the title below. Movers that set a full
// local position repeat it, so that their props stay at the same height.
constexpr float kPropY = 18.f;

// Goes to the main menu to have the game running, then clears that scene away. The camera and the
// canvas are spawned after the unloading, so that they are not removed with it. Callers hang their
// interface pieces on the returned canvas.
Ref<SceneObject> EmptyStage(Playtester& tester) {
  tester.Run("skip-to MainMenu");
  Service<World>().UnloadScene();
  MainCamera(6.f).Edit<Camera>([](Camera& camera) { camera.SetBackground(Palette::Blue); }).Spawn();
  return Kit::ScreenCanvas("Stage").Spawn();
}

// The title is added last, so it follows the content in the order of children.
Builder Tile(const char* title, std::initializer_list<Builder> content) {
  return Kit::Panel(title, Sized(kTileSize.x, kTileSize.y), Kit::Surface::Plum)
      .Children(content)
      .Child(Kit::Text("Title", BottomBand(44, 10).Shifted(0, 10), title, Kit::Display(30)));
}

// Returns a builder that is not yet spawned, so callers can still add the behaviour that the tile
// is to show.
Builder Prop(Sprite sprite, float x = 0.f) { return Kit::Picture("Prop", Centre(x, kPropY).Size(80), sprite); }

// The width is fixed for six tiles, which is what each row function passes.
Builder TileRow(std::initializer_list<Builder> tiles) {
  return Kit::Row("Row", Sized(6 * kTileSize.x + 5 * 16, kTileSize.y), 16).Children(tiles);
}

// Ends at a different height than it starts, which suits a path that is run forwards and then
// backwards.
Curve Swell() { return Curve::Smooth({{0.f, 0.f}, {1.f, 1.f}}); }
// Ends where it starts, so a looping animation does not jump when it begins again.
Curve Hump() { return Curve::Smooth({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}); }

// Movement, turning and scaling.

Builder MotionRow() {
  // The props are 80 wide and travel at most 90 to either side in the tiles that have two fixed
  // ends, so they reach 90 + 40 = 130 from the centre and stay inside the tile's half width of
  // 145.
  return TileRow({
      Tile("Drift", {Prop(kCoin, -90).With<ConstantMovement>({.moveDirection = {1, 0, 0}, .speed = 0.4f})}),
      Tile("Ping-pong", {Prop(kGem).With<PingPongEffect>({.UseLocalSpace = true,
                                                          .PositionA = {-90, kPropY, 0},
                                                          .PositionB = {90, kPropY, 0},
                                                          .PingPongSpeed = 1,
                                                          .LerpSpeed = 8})}),
      Tile("One axis", {Prop(kStar).With<AB_PositionLockAxis>({.positionA = {-90, 0, 0},
                                                               .positionB = {90, 40, 0},
                                                               .LockY = true,
                                                               ._Effect = ProgressEffect::PingPong,
                                                               .Speed = 1,
                                                               .Loop = true,
                                                               .PlayOnStart = true})}),
      Tile("Swing", {Prop(kCoin).With<AB_Rotation>({.rotationA = {0, 0, -35},
                                                    .rotationB = {0, 0, 35},
                                                    ._Effect = ProgressEffect::PingPong,
                                                    .Speed = 1,
                                                    .Loop = true,
                                                    .PlayOnStart = true})}),
      Tile("Curved path", {Prop(kGem).With<AB_PositionByCurve>({.Position0 = {-90, 0, 0},
                                                                .Position1 = {90, 50, 0},
                                                                .PositionCurve = Swell(),
                                                                .Speed = 1,
                                                                .PingPongEffect = true})}),
      Tile("Grow",
           {Prop(kStar).With<ObjScaler>({.StartScale = Vec3(0.3f), .TargetScale = Vec3(1.2f), .ScaleSpeed = 3})}),
  });
}

Builder CurveRow() {
  // Link fills this while the bar is built, which happens before the last tile hands it to
  // UIHandleRect.
  Ref<Image> fill;
  const Builder bar = Kit::Bar("Bar", Centre(0, kPropY).Size(220, 44), Tone::Gold, 0.65f).Link("Fill", fill);
  // Tiled drawing gives the scroller a repeating pattern to shift.
  const Builder pattern = Ui("Pattern", Centre(0, kPropY).Size(230, 100))
                              .With<Image>({.sprite = kGem, .mode = DrawMode::Tiled, .borderScale = 0.5f});
  return TileRow({
      Tile("Bob", {Prop(kGem).With<CurveAnimations>({._WorldType = CurveAnimations::WorldType::Local,
                                                     .RunOnStart = true,
                                                     .AnimationSpeed = 1,
                                                     .Loop = true,
                                                     .Curve_Y = Hump(),
                                                     .Mul_Y = 50})}),
      Tile("Turn", {Prop(kStar).With<RotationAnimation>({.rotationSpeed = 120, .direction = -1})}),
      Tile("Back and forth", {Prop(kCoin, -60)
                                  .With<TweenController>({._tweenType = TweenController::TweenType::MoveOut,
                                                          .Relative = true,
                                                          .Loop = kLoopForever,
                                                          ._LoopType = LoopType::Yoyo,
                                                          ._TargetLocation = {120, 0, 0},
                                                          ._Duration = 0.6f,
                                                          ._moveEase = Ease::InOutQuad})}),
      Tile("Slide in", {Prop(kGem).With<PositionLerpAnimation>(
                           {.initialPos = {-120, kPropY}, .finalPos = {60, kPropY}, .animationSpeed = 3})}),
      Tile("Scrolled pattern", {pattern.With<MaterialOffsetMove>({.scrollSpeed = 0.6f, .scrollSpeedY = 0.3f})}),
      Tile("Stretching fill", {bar.With<UIHandleRect>([&](UIHandleRect& handle) { handle.fillingImage = fill; })}),
  });
}

// Placing, relaying and small widgets.

Builder WidgetRow(Ref<SceneObject>& focusBox, Ref<ColorSwap>& colour, Ref<UI_Swipe>& swipe,
                  Ref<UI_SetupTemplate>& setUp, Ref<MenuManager>& menus) {
  // These are filled as the tiles are built and are needed within this function. The references in
  // the parameter list go back to ShowMoreBehaviours, which uses them after the spawn to set off
  // behaviours that do nothing by themselves.
  Ref<Image> swapped, swiped, cellIcon;
  Ref<Label> cellText;
  const auto page = [](const char* name, Sprite sprite) { return Prop(sprite).Named(name); };
  // The pages are kept in variables because each is used twice: as a child of the box and as an
  // entry in the MenuManager's list. The middle one starts hidden.
  const Builder first = page("Page1", kCoin), second = page("Page2", kGem).Hidden(), third = page("Page3", kStar);
  return TileRow({
                     Tile("Lift for typing", {Kit::Box("Lifted").Into(focusBox).Child(
                                                 Kit::InputField("Field", Centre(0, -50).Size(200, 64), "Name", 12)
                                                     .With<UIInputFieldController>())}),
                     Tile("Colour swap",
                          {Kit::Picture("Swatch", Centre(0, kPropY).Size(120), kStar)
                               .Into(swapped)
                               .With<ColorSwap>({.ActiveColor = Palette::Go, .PassiveColor = Palette::Danger})
                               .Into(colour)}),
                     Tile("Pressed look", {Kit::Pressable("Press", Centre(-60, kPropY).Size(90), kCoin)
                                               .With<SpriteSwap>([](SpriteSwap&) {}),
                                           Kit::Picture("Swiped", Centre(60, kPropY).Size(90), kCoin).Into(swiped)}),
                     Tile("Filled cell",
                          {Kit::ItemCell("Cell", Centre(0, kPropY).Size(120), Tone::Blue)
                               .Child(Kit::Picture("Icon", Centre().Size(80)).Into(cellIcon))
                               .Child(Kit::Text("Amount", BottomBand(40), "", Kit::Display(30)).Into(cellText))
                               .With<UI_SetupTemplate>({cellText, cellIcon})
                               .Into(setUp)
                               .With<UI_CanvasGroupFade>()}),
                     Tile("Pages", {Kit::Box("Pages")
                                        .Children({first, second, third})
                                        .With<MenuManager>({first.Object(), second.Object(), third.Object()})
                                        .Into(menus)}),
                     Tile("Flag bar",
                          {Kit::Picture("Flag", Centre(0, kPropY).Size(120, 80), "SpriteBase/Countries/GB")
                               .With<CountryFlagBar>()
                               .With<RectTransformReset>({.InitOn = RectTransformReset::WhenType::BeforeFirstFrame,
                                                          .InitPosition = {0, kPropY, 0}})}),
                 })
      .With<UI_Swipe>([&](UI_Swipe& it) {
        // UI_Swipe sits on the row and not on a tile. By the time this runs the tiles have been
        // built, so the reference to the swiped picture is set. The two sprites are those it can
        // change between.
        it._Images = {{swiped, {{kCoin, kStar}}}};
      })
      .Into(swipe);
}

// Lists, swipes and rows that change places.

Builder SwipeCard(float x) {
  Ref<Graphic> outline;
  // Into stores the card's own picture, which the element below then uses as its outline, so the
  // card and its outline are one object.
  const Builder card = Kit::Picture("Card", Centre(x, 0).Size(70, 90), "Kit/Shape/Rounded").Into(outline);
  return card.With<WeaponElement>([&](WeaponElement& element) {
    element.outline = outline;
    element.OulineColor = Palette::Gold;
    element.UnfocusedColor = Palette::Steel;
  });
}

Builder Ranking() {
  Ref<RectTransform> highlighted;
  const auto row = [](int place) {
    // Rows are stacked from the top by their own height: places 0, 1 and 2 start 0, 36 and 72
    // units down.
    return Kit::Box("Row", TopBand(36).Shifted(0, -36.f * place))
        .Child(Kit::Text("Place", LeftBand(40), "", Kit::Display(30)));
  };
  const Builder rows = Kit::Box("Rows", Stretch(90, 2, 90, 44));
  for (int place = 0; place < 3; ++place) {
    const Builder line = row(place);
    // The third row is the player's. It must be the same row as myIndex names at the end, so
    // change the two together.
    if (place == 2) {
      line.Into(highlighted)
          .Child(Kit::Box("Mover", Stretch()).Child(Kit::Picture("Arrow", Right(0, 0).Size(26), Kit::Icon("Play"))));
    }
    rows.Child(line);
  }
  // The highlighted row and its index describe one place, counted from zero.
  return rows.With<RankingAnimationSystem>({.myRaw = highlighted, .myIndex = 2});
}

Builder StillList() {
  // The band starts with no width; the SizeFitter added below gives it the width of its items.
  const Builder content = Kit::Box("Content", LeftBand(0)).With<HorizontalLayout>({.spacing = 10, .padding = 10});
  // The calls change the object behind the builder, so the result of Child need not be kept even
  // though the builder is const. Five items of 70 with four gaps and padding at both ends come to
  // 350 + 40 + 20 = 410, wider than the list's 250, so some items lie beyond its edge.
  for (const char* sprite : {kCoin, kGem, kStar, kCoin, kGem})
    content.Child(Kit::Picture("Item", Sized(70, 70), sprite));
  content.With<SizeFitter>({.width = true});
  // The mask on the viewport cuts off the items that reach past the list.
  return Kit::Box("List", Centre(0, kPropY).Size(250, 90))
      .Child(Kit::Box("Viewport").With<Mask>().Child(content))
      .With<NoDragScrollRect>({.axis = kHorizontal, .content = content.Get<RectTransform>()});
}

Builder ListRow(Ref<Transform_UI>& shown) {
  // Collects the tabs in the order they are added, for SwipeToggles to switch between.
  std::vector<Ref<Toggle>> switches;
  // Three tabs of 76 and two gaps of 8 take 244 of the 250 units.
  const Builder toggles = Kit::TabRow("Tabs", Centre(0, kPropY).Size(250, 84), 8);
  for (const char* caption : {"1", "2", "3"}) {
    // A fresh reference for each tab, so that an earlier entry in the list is not tied to a later
    // one.
    Ref<Toggle> toggle;
    toggles.Child(Kit::Tab("Tab", Sized(76, 80), caption).Into(toggle));
    switches.push_back(toggle);
  }
  // Kept in a variable because the behaviour needs the prop's own object as its target.
  const Builder mover = Prop(kStar, -90);
  return TileRow({
      Tile("Show and hide", {mover
                                 .With<Transform_UI>([&](Transform_UI& it) {
                                   // Where the prop hides and shows is not set here:
                                   // ShowMoreBehaviours fills that in once the row has been laid
                                   // out and the positions are known.
                                   it._position.target = mover.Object();
                                   it._position.speed = 500;
                                 })
                                 .Into(shown)}),
      Tile("Swipe to switch", {toggles.With<SwipeToggles>({.Toggles = switches})}),
      Tile("Swipe list",
           {Kit::Box("Cards", Centre(0, kPropY).Size(250, 100))
                .Children({SwipeCard(-80), SwipeCard(0), SwipeCard(80)})
                .With<SwipeMenu>([](SwipeMenu& menu) { menu.Container = menu.Object().Get<RectTransform>(); })}),
      Tile("Still list", {StillList()}),
      Tile("Ranking", {Ranking()}),
      Tile("Curve store", {Prop(kGem).With<AnimationCurveController>({{Swell(), Hump()}})}),
  });
}

// The world's counterpart to Prop: a square sprite measured in world units, again not yet spawned.
Builder Token(Sprite sprite, float size) {
  return Build("Token").With<SpriteRenderer>({.sprite = sprite, .size = Vec2(size)});
}

// Sprites are spawned into the world, labels and sparkles under the canvas. The order matters
// where one piece holds a reference to another: the crate comes before its lower label, the thrown
// coin before its trackers, and the spot before the gem that appears there.
void SpawnWorldPieces(Ref<SceneObject> canvas) {
  // A crate with a label held above it, and one held under it.
  const auto crate = Token("SpriteBase/RaftPieces/Box_Wood_1x1", 1.2f)
                         .Named("GalleryCrate")
                         .At(-7, -3.2f)
                         .With<BoxCollider>({.size = Vec2(1.2f)})
                         .With<MU_ColliderAnchors>()
                         .With<ConstantMovement>({.moveDirection = {1, 0, 0}, .speed = 1.5f})
                         .Spawn();
  // This label finds the crate by name, so the text must match the crate's Named call. Its offset
  // and anchor put it at the crate's top.
  Kit::Text("Above", Sized(220, 50), "Followed", Kit::Display(32))
      .With<MU_FollowTargetWithName>({.TargetName = "GalleryCrate",
                                      .UseColliderAnchor = true,
                                      .Anchor = ColliderAnchor::TopCenter,
                                      .m_Offset = {0, -30, 0}})
      .Spawn({canvas});
  // This one is given the crate's anchors directly, so the crate must already be spawned and must
  // carry MU_ColliderAnchors. It is placed at the end of the frame.
  Kit::Text("Below", Sized(220, 50), "Placed", Kit::Display(32))
      .With<MU_WorldToScreenPosition>({.ColliderAnchor = crate->Get<MU_ColliderAnchors>(),
                                       ._RunOn = MU_WorldToScreenPosition::RunOn::OnEndFrame,
                                       .Anchor = ColliderAnchor::BotCenter})
      .Spawn({canvas});

  // A falling coin that a star keeps beside, and a gem that keeps looking at it.
  const auto thrown =
      Token(kCoin, 0.8f).At(-2, -2).With<Body>().With<VelocityPosition>({.velocity = {2.5f, 4.f, 0.f}}).Spawn();
  // Spawned without a place of its own, as the tracker below moves it.
  const auto follower = Token(kStar, 0.6f).Spawn();
  // The tracking runs on a separate, invisible object that refers to both the star and the coin,
  // so both must exist first.
  Build("Tracker").With<TransformTracker>({.Tracker = follower, .Target = thrown}).Spawn();
  Token(kGem, 0.8f).At(1, -4.5f).With<IK_Tentacles>({.LookTarget = thrown}).Spawn();
  // Needs the coin's renderer and not merely its object, because it goes by the sprite's bounds.
  Token(kStar, 0.5f).With<TrackSpriteBounds>({.Target = thrown->Get<SpriteRenderer>()}).Spawn();

  // A rope that grows, a gem at the camera's lower right corner and one that spawns later.
  Build("Rope")
      .At(4, -4)
      .With<SpriteRenderer>({.sprite = kCoin, .size = Vec2(0.5f), .mode = DrawMode::Tiled})
      .With<SpriteTileAnimator>([](SpriteTileAnimator& rope) {
        // The renderer has been added before this runs, so the rope can look it up on its own
        // object.
        rope.SpriteTarget = rope.Object().Get<SpriteRenderer>();
        rope.StartSize = {0.5f, 0.5f};
        // The height stays at 0.5, so the rope grows in length alone. Tiled drawing repeats the
        // coin along it where a plain sprite would be stretched.
        rope.EndSize = {4.f, 0.5f};
        // Longer than the 0.7 s before the picture, so the rope is caught while it is still
        // growing.
        rope.Duration = 1.f;
        rope.PlayOnStart = true;
      })
      .Spawn();
  // Gets no position here, since CameraEdge supplies one.
  Token(kGem, 1.f).With<CameraEdge>({.CameraEdgePos = CameraEdge::CameraEdgePosition::RightBotEdge}).Spawn();
  // An empty object that marks where the late gem is to appear.
  const auto spot = Build("Spot").At(6.5f, -4).Spawn();
  // The template is a function, so the gem is built when it is due. At 0.3 s it comes well before
  // the picture at 0.7 s.
  Build("LateGem")
      .With<SpawnTemplateByTime>({.Target = spot, .Template = [] { return Token(kGem, 1.2f); }, .SpawnTime = 0.3f})
      .Spawn();
  // The coins are made by a function as well, because the loop needs a new one for every round.
  // Their Body lets them move under physics once spawned.
  Build("Fountain")
      .At(-4, 0)
      .With<ObjectSpawner>({.SpawnAtStart = true,
                            .ObjectToSpawn = [] { return Token(kCoin, 0.6f).With<Body>(); },
                            .StartScale = Vec3(1.f),
                            .Loop = true,
                            .LoopCounter = 3})
      .Spawn();

  // One of three stars, chosen at random.
  Build("Chosen")
      .At(7, -2.5f)
      .Children({Token(kStar, 1.f), Token(kStar, 1.f).At(0.5f, 0), Token(kStar, 1.f).At(1, 0)})
      .With<EnableRandom>([](EnableRandom& random) {
        // The stars were added before this runs, so the list of candidates is taken from the
        // group's own children and stays right if a star is added or removed.
        for (const auto& star : random.Object().Children()) random.Objects.push_back(star);
      })
      .Spawn();

  // Sparkles started by their group.
  Ref<ParticleSystem> sparkles;
  // Into sets the reference before the group is added: in the chain, the spawn is evaluated before
  // the arguments of Add, so the settings see the finished particle system.
  Kit::Twinkles("Sparkles", Pinned({0.5f, 0.f}, 0, 160).Size(600, 120))
      .Into(sparkles)
      .Spawn({canvas})
      ->Add<ParticlesSystemGroup>(ParticlesSystemGroup::Settings{{sparkles}, true});
}

/// A sequence that turns pages and colours, and relays that are asked to act.
void SpawnSequence(Ref<MenuManager> menus, Ref<ColorSwap> colour) {
  // The relay has to be added before the sequence, which looks it up on the same object. The
  // references are captured by value, because the sequence plays after this function has returned.
  Build("Sequence")
      .With<InvokeEvent>({{EventList(colour, [colour] { colour->SwapColor(true); })}})
      .With<Tool_ActionSequence>([menus](Tool_ActionSequence& sequence) {
        const Ref<InvokeEvent> relay = sequence.Object().Get<InvokeEvent>();
        sequence.activationType = Tool_ActionSequence::PlayType::FIRST_FRAME;
        // The first entry turns the page directly. The second goes through the relay, whose event
        // 0 swaps the colour, so playing the sequence runs both behaviours.
        sequence.actionItems = {{EventList(menus, [menus] { menus->ShowScreen(2); }), 0.2f},
                                {EventList(relay, [relay] { relay->InvokeEventAt(0); }), 0.f}};
      })
      .With<AnimatorEvents>()
      .With<SettingsStoreCalls>({.SettingsStoreKey = "GalleryBehaviours"})
      .Spawn();
}

// Builds the whole grid first and then sets off by hand the behaviours that wait for a call. The
// references below are empty until the row functions have filled them, so nothing may use them
// before the tiles are built.
void ShowMoreBehaviours(Playtester& tester) {
  const Ref<SceneObject> stage = EmptyStage(tester);
  Ref<SceneObject> focusBox;
  Ref<ColorSwap> colour;
  Ref<UI_Swipe> swipe;
  Ref<UI_SetupTemplate> setUp;
  Ref<MenuManager> menus;
  Ref<Transform_UI> shown;
  Kit::Box("Safe")
      .With<SafeArea>()
      .Child(Kit::Column("Tiles", Centre().Size(6 * kTileSize.x + 5 * 16, 4 * kTileSize.y + 3 * 24), 24)
                 .Children({MotionRow(), CurveRow(), WidgetRow(focusBox, colour, swipe, setUp, menus), ListRow(shown)}))
      .Spawn({stage});
  // Comes after the tiles, because the menus and the colour swap it captures are set while those
  // are built.
  SpawnSequence(menus, colour);

  // A few frames let the rows and columns find their places, which the positions read below depend
  // on.
  tester.Wait(0.1f);
  // The focus is reported by a direct call, so the box lifts without anyone tapping the field.
  focusBox->Add<KeyboardInputFocus>(KeyboardInputFocus::Settings{focusBox->Get<RectTransform>()})->OnInputFocus(true);
  // Fills the cell, which was built with an empty amount and no icon.
  setUp->SetupTemplateUI(Sprite(kGem), "x12");
  swipe->SwipeImage(1);
  // The prop's present place, left of the middle, becomes the hidden one.
  shown->_position.hidePosition = shown->Object().Position();
  // The parent's position becomes the shown one, so the star travels from the side to the middle
  // of its tile.
  shown->_position.showPosition = shown->Object().Parent()->Position();
  // Must follow the two positions, as it sends the prop to the one just set.
  shown->PositionState(Transform_UI::kShow);
  // Time for the swipe, the sequence and the star to get under way before the picture.
  tester.Wait(0.6f);
}

void ShowWorldBehaviours(Playtester& tester) {
  SpawnWorldPieces(EmptyStage(tester));
  // Late enough for the delayed gem, early enough to catch the rope still growing and the crate on
  // its way.
  tester.Wait(0.7f);
}

const GalleryPicture kMoreBehaviours("effects-behaviours-more",
                                     "movers, relays and small widgets that no screen uses yet", ShowMoreBehaviours);
const GalleryPicture kWorldBehaviours("effects-behaviours-world",
                                      "trackers and spawners in the world, and labels that follow a crate",
                                      ShowWorldBehaviours);

}  // namespace
}  // namespace driftshot
