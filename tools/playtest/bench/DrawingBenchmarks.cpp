/*
 * Measures what drawing costs, one kind of content to a case. The sprite, particle and text cases
 * fill the scene and hand over to a shared routine, which times simulating, gathering and planning
 * frames, then paints the last planned frame into a texture. The fill and blur cases need no
 * moving scene and time one operation over and over.
 */
#include "engine/host/Screen.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/gpu/Gpu.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/text/WorldText.hpp"
#include "playtest/bench/Benchmark.hpp"

namespace driftshot {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kSpriteCount = 2000;
constexpr std::string_view kParagraph =
    "Zieh, um zu <color=#ffc93c>zielen</color>, und lass los, um zu <b>schießen</b>!";

/// Flies in a small circle, turning as it goes.
class Circling : public Component {
  // A full turn and one unit of path a second make a circle of radius 1 / 2π, about 0.16 units, so
  // each sprite moves in every frame yet stays near where it was spawned.
  void Update() override {
    Object().SetLocalAngle(Object().LocalAngle() + 360.f * Time::Delta());
    Object().Translate(Object().Right() * Time::Delta());
  }
};

/// Reports the engine's own share of a frame of the scene, then what painting it costs on this machine.
void MeasureFrames() {
  const Ref<Camera> camera = Build("Camera").With<Camera>().Spawn()->Get<Camera>();
  DrawList list;
  PaintPlan plan;
  Report("engine", Measure(600, [&] {
           Service<FrameLoop>().RunFrame(kFrame);
           camera->Gather(list);
           plan.Make(list);
         }));
  // The list and plan still hold the last frame timed above, so this count and the painting below
  // are of that one frame.
  Report("quads", list.Quads().size());

  const auto target = Texture::RenderTarget(Screen::Size());
  int calls = 0;
  // Nothing is simulated or gathered between these runs, so their time is that of painting alone.
  Report("painting", Measure(30, [&] { calls = Service<Gpu>().Draw(list, plan, kBlack, target.get()); }));
  Report("draw_calls", calls);
}

const Benchmark kSprites("sprites", [] {
  const std::vector<Sprite> sprites = Sprite::AllIn("SpriteBase/Items");
  for (int i = 0; i < kSpriteCount; ++i) {
    Build("Sprite")
        .At(Random::InsideUnitCircle() * 4.f)
        .Scale(0.3f)
        .With<SpriteRenderer>({.sprite = sprites.at(Random::Index(sprites.size())), .order = Random::Range(0, 50)})
        .With<Circling>()
        .Spawn();
  }
  MeasureFrames();
});

const Benchmark kParticles("particles", [] {
  // The cap bounds the particles to as many as the sprite case has sprites, so the two can be
  // compared.
  Build("Fountain")
      .With<ParticleSystem>(
          {.rate = kSpriteCount, .loop = true, .speed = {1.f, 4.f}, .prewarm = true, .maxParticles = kSpriteCount})
      .Spawn();
  MeasureFrames();
});

/// What matters most where there is no graphics card: the screen painted three times over, and read back.
const Benchmark kFill("fill", [] {
  Screen::SetSize({1600, 900});
  Build("Camera").With<Camera>().Spawn();
  const auto picture = [](int pixelsAcross) {
    return Sprite::FromPixels(Pixels::Filled(glm::ivec2(pixelsAcross), kWhite));
  };
  // All three cover the same area but differ in their texture, from the plain square to 2048
  // pixels across, so reading textures of several sizes is part of the cost.
  for (const Sprite& backdrop : {Sprite::Square(), picture(512), picture(2048)}) {
    Build("Backdrop").With<SpriteRenderer>({.sprite = backdrop, .size = Vec2(18.f)}).Spawn();
  }
  Report("capture", Measure(30, CaptureScreen));
});

const Benchmark kText("text", [] {
  TextLayout layout;
  bool longer = false;
  // Dropping the first letter every other time gives each call a text unlike the last, so a layout
  // that kept its previous result could not answer with it. The letter is a single byte, so the
  // cut splits no character.
  Report("layout", Measure(600, [&] {
           longer = !longer;
           layout.Set(kParagraph.substr(longer ? 0 : 1), {.minSize = 12.f}, {{0.f, 0.f}, {300.f, 80.f}});
         }));
  for (int row = -10; row < 10; ++row) {
    Build("Text")
        .At(0.f, row * 0.45f)
        .With<WorldText>({.text = std::string(kParagraph), .style = {.size = 0.35f, .outline = 0.12f}})
        .Spawn();
  }
  MeasureFrames();
});

const Benchmark kBlur("blur", [] {
  const Pixels backdrop = Pixels::Filled(Screen::Size() / 4, kWhite);
  // A quarter of the screen each way is a sixteenth of its pixels.
  Report("backdrop", Measure(30, [&] { Blurred(backdrop, 3, 3); }));
});

}  // namespace
}  // namespace driftshot
