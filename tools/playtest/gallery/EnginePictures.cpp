/*
 * Builds one crowded scene that puts many engine features side by side, so that a single picture
 * shows whether they still draw and move properly. Canvas tiles with text, masks, a list and a
 * blur run along the top, and sprites, particles, physics and tweens fill the world below.
 * ShowEngine spawns it all, gives the list its rows, and then waits twice, 0.2 and 0.8 seconds,
 * with the capture for the blur in between. The coins, balls and stars are placed and timed for
 * that one second.
 */
#include <fmt/core.h>

#include "engine/host/Screen.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RecycledList.hpp"
#include "playtest/Registry.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {
namespace {

constexpr char kBall[] = "SpriteBase/Items/Tennis Ball";
constexpr char kGlove[] = "SpriteBase/Items/glove";
constexpr char kRocket[] = "SpriteBase/Items/rocket";
constexpr char kCoin[] = "SpriteBase/Currencies/SC";

/// A thousand numbered rows, of which only those in view exist.
class NumberedRows : public Component, public ListSource {
 public:
  int GetNumberOfCells(RecycledList&) override { return 1000; }
  // With the spacing of 8 a row takes 72. The tile leaves about 330 - 20 - 70 = 240 for the list,
  // so three or four rows are in view at once.
  float GetCellViewSize(RecycledList&, int) override { return 64.f; }
  Ref<ListCell> GetCellView(RecycledList& list, int index, int) override {
    const Ref<ListCell> cell = list.GetCellView(m_Row);
    // A cell may come back from another row, so its text is set every time. Child 0 is the label
    // that m_Row adds, and must stay its first child. Indices start at 0 and the numbers at 1, so
    // index 499 reads "Row 500".
    cell->Object().Child(0)->Get<Label>()->SetText(fmt::format("Row {}", index + 1));
    return cell;
  }

 private:
  Template m_Row = [] {
    return Ui("Row")
        .With<Image>({.sprite = Kit::CellSprite(Tone::Blue), .borderScale = 0.4f})
        .With<ListCell>()
        .Child(Kit::Text("Text", Stretch(8), "", Kit::Display(30)));
  };
};

Builder Tile(const char* title, std::initializer_list<Builder> content) {
  return Kit::Panel(title, Sized(440, 330), Kit::Surface::Plum)
      .Children(content)
      .Child(Kit::Text("Title", BottomBand(56, 10), title, Kit::Display(30)));
}

// The words bring in letters beyond ASCII, such as ğ, İ, ı and ß, inside and outside the tags, so
// that a missing glyph or a badly split character shows up. The 70% makes "Größe" about 31 high
// beside text of 44.
Builder RichText() {
  return Tile("Rich text", {Kit::Text("Turkish", Top(0, -40).Size(400, 80),
                                      "<color=#ffc93c>Güçlü</color> <b>İğne</b> ışık şu", Kit::Display(44)),
                            Kit::Text("German", Top(0, -130).Size(400, 80),
                                      "Straße, <size=70%>Größe</size> <color=#7be04a>ÄÖÜ</color>", Kit::Display(44)),
                            Kit::Text("Body", Top(0, -200).Size(400, 60), "çok güzel, schön und süß",
                                      Kit::Body(32).Tinted(Palette::Cream))});
}

/// The same glints and rays, cut to a disc and through a hole.
Builder Masks() {
  const auto masked = [](const char* name, float x, bool inverse) {
    // The content reaches 5 past the mask on each side, 180 against 170, so the visible edge comes
    // from the mask and not from the content's own border.
    return Ui(name, Centre(x, 30).Size(170, 170))
        .With<Mask>({.shape = Sprite::Disc(), .inverse = inverse})
        .Children({Kit::Wash("Wash", Stretch(-5), Palette::Danger), Kit::Rays("Rays", Stretch(-5)),
                   Kit::Twinkles("Twinkles", Stretch(-5))});
  };
  return Tile("Mask", {masked("Disc", -105, false), masked("Hole", 105, true)});
}

// Both references are filled in when the tile is spawned, and name two components of the same
// object. The source therefore lives as long as the list that reads from it.
Builder List(Ref<RecycledList>& list, Ref<NumberedRows>& rows) {
  return Tile("Recycled list", {Ui("List", Stretch(20, 20, 20, 70))
                                    .With<RecycledList>({.spacing = 8.f, .padding = 8.f})
                                    .With<NumberedRows>()
                                    .Into(list)
                                    .Into(rows)});
}

// The picture starts without a sprite. ShowEngine gives it one when the blurred capture is ready.
Builder Blur(Ref<SceneObject>& picture) {
  return Tile(
      "Blur",
      {Kit::Picture("Blurred", Stretch(20, 20, 20, 70)).Into(picture).With<BlurFilter>({.radius = 4, .passes = 3})});
}

/// An outlined slope with a ball on it. The ball is a body, and rolls down whichever side the slope has.
Builder Slope(const char* name, float x, float mirror) {
  const std::vector<Vec2> corners{{0.f, 0.f}, {2.5f, 0.f}, {0.f, 2.f}};
  std::vector<Vec2> outline = corners;
  // The line closes only because the first corner is repeated, while the collider takes the three
  // corners alone.
  outline.push_back(corners.front());
  return Build(name)
      .At(x, -5.5f)
      .Scale(mirror, 1.f)
      .Children({Build("Slope")
                     .With<PolygonCollider>({.parts = {corners}})
                     .With<LineRenderer>(
                         {.points = outline, .style = {.width = 0.08f, .color = Palette::Cream}, .worldSpace = false}),
                 Build("Ball")
                     .At(0.6f, 2.4f)
                     .With<Body>({.continuous = true})
                     .With<CircleCollider>({.radius = 0.35f})
                     .With<SpriteRenderer>({.sprite = kBall, .size = Vec2(0.7f)}),
                 Build("Glove").At(1.6f, 2.6f).With<SpriteRenderer>({.sprite = kGlove, .size = Vec2(0.9f)})});
}

Builder Sprites() {
  const auto sprite = [](float x, SpriteRenderer::Settings settings) {
    // Overrides any size in the settings. Five sprites of 1.2 at steps of 1.4 span 5.6 + 1.2 =
    // 6.8, which is the width of the panel centred below them at 2.8.
    settings.size = Vec2(1.2f);
    return Build("Sprite").At(x, 0.f).With<SpriteRenderer>(settings);
  };
  return Build("Sprites")
      .At(-9.f, -0.6f)
      .Children({sprite(0.f, {.sprite = kRocket}), sprite(1.4f, {.sprite = kRocket, .flipX = true}),
                 sprite(2.8f, {.sprite = kRocket, .color = Palette::Blue}),
                 sprite(4.2f, {.sprite = kRocket, .greyscale = true}),
                 sprite(5.6f, {.sprite = kRocket, .gradient = VerticalGradient{Palette::Gold, Palette::Purple}}),
                 Build("Panel")
                     .At(2.8f, -1.7f)
                     .With<SpriteRenderer>(
                         {.sprite = Kit::ButtonSprite(Tone::Green), .size = {6.8f, 1.2f}, .mode = DrawMode::Sliced})});
}

// At 40 stars a second, each living 1.3 seconds on average, about 52 are in the air. Prewarming
// matters because the shot comes after one second, before a cold start would reach that number.
Builder Fountain() {
  return Build("Fountain")
      .At(-6.f, -6.2f)
      .With<ParticleSystem>({.sprites = {"SpriteBase/Particles/Star"},
                             .rate = 40.f,
                             .loop = true,
                             .lifetime = {1.f, 1.6f},
                             .speed = {3.5f, 5.f},
                             .direction = 90.f,
                             .spread = 40.f,
                             .size = {0.2f, 0.45f},
                             .spin = {-180.f, 180.f},
                             .color = Gradient::Keyed({{0.f, Palette::Gold}, {1.f, Palette::Danger}}),
                             .gravity = 6.f,
                             .prewarm = true});
}

/// Coins sent off together over two seconds, each with its own ease, to be caught halfway.
void SendCoins() {
  constexpr Ease kEases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutBack, Ease::OutBounce, Ease::OutElastic};
  for (int i = 0; i < std::ssize(kEases); ++i) {
    const float y = -1.2f - i * 1.f;
    // A faint coin stays behind to mark the start. After one of the two seconds the linear coin is
    // at x = 8, while OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way and is at 9.
    Build("Start")
        .At(6.f, y)
        .With<SpriteRenderer>({.sprite = kCoin, .color = {1.f, 1.f, 1.f, 0.3f}, .size = Vec2(0.6f)})
        .Spawn();
    const Ref<SceneObject> coin =
        Build("Coin").At(6.f, y).With<SpriteRenderer>({.sprite = kCoin, .size = Vec2(0.6f)}).Spawn();
    TweenX(coin, 10.f, 2.f).Eased(kEases[i]);
  }
  const Ref<SceneObject> pulse =
      Build("Pulse").At(8.f, 0.2f).With<SpriteRenderer>({.sprite = kCoin, .size = Vec2(0.6f)}).Spawn();
  // One second is two and a half legs of 0.4, so the shot finds the coin growing for the second
  // time.
  TweenScale(pulse, 1.8f, 0.4f).Loops(kLoopForever, LoopType::Yoyo);
}

void ShowEngine(Playtester& tester) {
  tester.Run("skip-to MainMenu");
  Service<World>().UnloadScene();
  MainCamera(6.f).Edit<Camera>([](Camera& camera) { camera.SetBackground(Palette::Panel); }).Spawn();
  const Ref<SceneObject> stage = Kit::ScreenCanvas("Stage").Spawn();

  Ref<RecycledList> list;
  Ref<NumberedRows> rows;
  Ref<SceneObject> blurred;
  Kit::Row("Tiles", TopBand(330, 20), 24)
      .Children({RichText(), Masks(), List(list, rows), Blur(blurred)})
      .Spawn({stage});
  // The order matters: the references are empty until the spawn above, the reload asks the source
  // for its rows, and the jump needs those rows to be known.
  list->SetSource(&*rows);
  list->ReloadData();
  list->JumpToDataIndex(499, {.viewOffset = 0.5f, .cellOffset = 0.5f});

  Sprites().Spawn();
  Fountain().Spawn();
  // The deck's top is at -5.75 + 0.25 = -5.5, where both slopes have their base. Upright reaches
  // from 0.2 to 2.7 and Mirrored from 5.4 back to 2.9, so the balls roll towards each other on a
  // deck that spans -0.2 to 5.8.
  Build("Deck")
      .At(2.8f, -5.75f)
      .With<BoxCollider>({.size = {6.f, 0.5f}})
      .With<SpriteRenderer>({.sprite = Sprite::Square(), .color = Palette::Wood, .size = {6.f, 0.5f}})
      .Spawn();
  Slope("Upright", 0.2f, 1.f).Spawn();
  Slope("Mirrored", 5.4f, -1.f).Spawn();
  Build("Caption")
      .At(2.8f, -0.9f)
      .With<WorldText>({.text = "upright, <color=#ffc93c>mirrored</color>", .style = {.size = 0.5f, .outline = 0.12f}})
      .Spawn();
  SendCoins();

  tester.Wait(0.2f);
  // A quarter of the width and height means a sixteenth of the pixels to blur. The result arrives
  // through a callback, which checks that the image still exists, and the wait after it gives the
  // blur time to finish before the screenshot.
  blurred->Get<BlurFilter>()->Blur(CaptureCamera(*Camera::Main(), Screen::Size() / 4),
                                   [image = blurred->Get<Image>()](Pixels pixels) {
                                     if (image) image->SetSprite(Sprite::FromPixels(std::move(pixels)));
                                   });
  tester.Wait(0.8f);
}

const GalleryPicture kEngine("engine",
                             "the engine's own test scene: sprites, outlined rich text, masks, a recycled list, "
                             "particles, mirrored bodies, tweens and a blur",
                             ShowEngine);

}  // namespace
}  // namespace driftshot
