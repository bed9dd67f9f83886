/*
 * Builds the decoration for rewards out of particle emitters, turning pictures and tweens. Each
 * emitter goes through `Emitter`, which settles what they have in common, and the functions below
 * it only describe an effect. `Halo` is put together from a glow and two other widgets of the kit.
 * `Shelf` pairs a grid with a component that works out its columns and scale again whenever its
 * children change.
 */
#include "scenes/kit/Festive.hpp"

#include <algorithm>

#include "engine/render/ParticleSystem.hpp"
#include "engine/timing/Tween.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot::Kit {
namespace {

Widget Emitter(std::string name, const Place& place, ParticleSettings effect) {
  // These two are set here for every effect, so a value that a caller gives them is overwritten.
  effect.worldSpace = false;
  effect.unscaledTime = true;
  return Box(std::move(name), place.Pivot(0.5f, 0.5f)).With<ParticleSystem>(effect);
}

/// Gives its grid the columns that let the cells be largest, and the scale at which they fit its rectangle.
class ShrinkToFit final : public Component {
 public:
  using Settings = GridLayout::Settings;
  // Takes the settings of the `GridLayout` on the same object, which must be there. If the two
  // differed, the scale would be worked out for other cells than those laid out.
  explicit ShrinkToFit(const Settings& grid) : m_Grid(grid) {}

 private:
  // Tries each number of rows and keeps the one with the largest scale. Six cells of 200 with gaps
  // of 20 in 460 x 240 give 0.36 in one row, 0.59 in two and 0.39 in three, so it settles on 3
  // columns at 0.59. Without children nothing is touched.
  void OnChildrenChanged() override {
    const int count = Object().ChildCount();
    // How many cells fit each way, as a fraction. A line of n cells has only n - 1 gaps, so one
    // gap is added to the rectangle to let each cell count with its own.
    const Vec2 cells = (Object().Get<RectTransform>()->Size() + m_Grid.spacing) / (m_Grid.cellSize + m_Grid.spacing);
    float best = 0.f;
    for (int rows = 1; rows <= count; ++rows) {
      // Rounded up, so that the last row may be short but no child is left over: 5 in 2 rows take
      // (5 + 1) / 2 = 3 columns.
      const int columns = (count + rows - 1) / rows;
      const float scale = std::min({1.f, cells.x / columns, cells.y / rows});
      // On a tie the fewer rows stay. The 1 in the minimum keeps the prizes from growing beyond
      // their full size.
      if (scale <= best) continue;
      best = scale;
      Object().Get<GridLayout>()->SetColumns(columns);
      Object().SetLocalScale(scale);
    }
  }

  Settings m_Grid;
};

}  // namespace

void Entrance::OnEnable() {
  constexpr float kSeconds = 0.35f;
  // With a delay of 0.2 and a stagger of 0.1, the third sibling has index 2 and starts after 0.4
  // seconds.
  const float delay = m_Settings.delay + m_Settings.stagger * Object().SiblingIndex();
  const Ease ease = m_Settings.fromScale > 1.f ? Ease::OutBounce : Ease::OutBack;
  TweenScale(Object(), 1.f, kSeconds).From(m_Settings.fromScale).Delay(delay).Eased(ease).Unscaled();
}

Widget ConfettiCannon(std::string name, const Place& place, float direction, bool playOnEnable) {
  // Any size in the place is dropped, so that all of it leaves from one point.
  return Emitter(std::move(name), place.Size(0.f),
                 {.sprites = {"SpriteBase/Particles/Confetti", "SpriteBase/Particles/Confetti",
                              "SpriteBase/Particles/ConfettiCurl", "SpriteBase/Particles/Star"},
                  .burst = 60,
                  .rate = 45.f,
                  .duration = 1.2f,
                  .lifetime = {2.4f, 3.6f},
                  .speed = {1100.f, 3100.f},
                  .direction = direction,
                  .spread = 44.f,
                  .size = {26.f, 48.f},
                  .angle = {0.f, 360.f},
                  .spin = {-420.f, 420.f},
                  .color = {Palette::Danger, Palette::Gold, Palette::Go, Palette::Blue, Color::Hex(0xff7ac8)},
                  .gravity = 620.f,
                  .drag = 2.2f,
                  .sway = 26.f,
                  .colorOverLife = FadeOut(0.8f),
                  .playOnEnable = playOnEnable});
}

Widget StarBurst(std::string name, const Place& place) {
  return Emitter(std::move(name), place.Size(0.f),
                 {.sprites = {"SpriteBase/Particles/Star", "SpriteBase/Particles/Sparkle"},
                  .burst = 36,
                  .lifetime = {0.6f, 1.2f},
                  .speed = {700.f, 1900.f},
                  .size = {36.f, 84.f},
                  .spin = {-300.f, 300.f},
                  .color = {Palette::Gold, kWhite},
                  .gravity = 500.f,
                  .drag = 3.f,
                  .sizeOverLife = {1.f, 1.f, 0.f}});
}

// The area comes from the place's `sizeDelta`, not from the final rectangle, so the place needs an
// explicit size. One that merely stretches with its parent would not give its real extent.
Widget Twinkles(std::string name, const Place& place) {
  return Emitter(std::move(name), place,
                 {.sprites = {"SpriteBase/Particles/Sparkle"},
                  .rate = 9.f,
                  .loop = true,
                  .shape = EmitterShape::Box(place.sizeDelta.x, place.sizeDelta.y),
                  .lifetime = {0.7f, 1.2f},
                  .size = {30.f, 70.f},
                  .color = {Palette::Cream, kWhite},
                  .sizeOverLife = {0.f, 1.f, 0.f},
                  .prewarm = true});
}

// Needs an explicit size as well, since the glints take 0.65 of it: 600 x 400 gives them 390 x
// 260. The glow and the rays follow the rectangle itself.
Widget Halo(std::string name, const Place& place, Color tint) {
  return Box(std::move(name), place)
      .Children({Picture("Glow", Span(Vec2(0.15f), Vec2(0.85f)), "Kit/Shape/Glow", tint.WithAlpha(0.7f)),
                 Rays("Rays", Stretch(), tint), Twinkles("Twinkles", Centre().Size(place.sizeDelta * 0.65f))});
}

Widget Shelf(std::string name, const Place& place, Vec2 cellSize, Vec2 spacing) {
  const GridLayout::Settings grid{.cellSize = cellSize, .spacing = spacing, .alignment = ChildAlignment::MiddleCenter};
  return Box(std::move(name), place).With<GridLayout>(grid).With<ShrinkToFit>(grid);
}

// The strip is as high as its picture and is pushed down until its top is at the crest. A picture
// 200 high with a crest of 150 moves by -50, and the sway then carries it 6 to either side of
// that.
Widget Wave(const Sprite& sprite, float crest, float tilesPerSecond, float phase) {
  return Ui(std::string(sprite.Name()), BottomBand(sprite.Size().y).Shifted(0, crest - sprite.Size().y))
      .With<Image>({.sprite = sprite, .mode = DrawMode::Tiled, .stopsPointer = false})
      .With<IdleMotion>({.sway = {0.f, 6.f}, .phase = phase, .scroll = {tilesPerSecond, 0.f}});
}

}  // namespace driftshot::Kit
