/*
 * Turns a `WorldLook` record into the scenery between sky and waves: glow, stars, clouds, far
 * shore, props on four planes, and weather. Battle and map both go through `Scenery` and differ in
 * the `Layout` that they pass: a battle can mirror the coast, while the map draws the near shore
 * in. Each layer hangs from a `DepthLayer` at its own distance, and most of the sorting orders
 * come from that distance too. `Layout` only refers to the look, so the record must live until the
 * building is done.
 */
#include "scenes/templates/worlds/WorldScenery.hpp"

#include "core/Layers.hpp"
#include "effects/scenery/Ambience.hpp"
#include "effects/scenery/NearbyScenery.hpp"
#include "effects/scenery/Perspective.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/templates/worlds/SeaAndSky.hpp"

namespace driftshot {
namespace {

/// A plane of the backdrop.
struct Plane {
  const char* name;
  // Used both for the layer's depth and, through `SeaOrder`, for the order of its props, so moving
  // a plane can also change which waves cover it.
  float distance;
  /// How much of the colour of the horizon lies over it.
  float haze;
  std::string_view sortingLayer;
  // Set only for planes in the water's layer, since `Reflection` takes over the sorting layer of
  // its prop.
  bool isReflected = false;
};

constexpr Plane kSkyPlane{"Heavens", 0.99f, 0.f, SortingLayers::Sky};
constexpr Plane kFarPlane{"Far", 0.96f, 0.1f, SortingLayers::Scenery};
constexpr Plane kDistantPlane{"Distant", 0.92f, 0.2f, SortingLayers::WaterBack, true};
constexpr Plane kMiddlePlane{"Middle", 0.83f, 0.13f, SortingLayers::WaterBack, true};
// Its order of 440 falls between the middle waves at 280 and 540, so the farthest row passes
// behind this shore and the next one in front. The distant and middle planes, at 80 and 170, lie
// behind all three rows.
constexpr Plane kNearPlane{"Near", 0.56f, 0.04f, SortingLayers::WaterBack, true};
// This gives order 60 against the 10 of the sky's own props in the same layer, so clouds pass in
// front of them.
constexpr float kCloudDistance = 0.94f;
// Order 550 puts the weather over the near shore and the two farther rows of waves, but under the
// nearest row at 800.
constexpr float kWeatherDistance = 0.45f;

/// Half the width of a plane: enough for the widest view from either end of the battle.
constexpr float kReach = 24.f;
/// The map's camera never pans to the near shores, so they move in to frame its picture.
constexpr float kMapNearInset = 3.4f;

/// Where a world's pieces go in one scene.
struct Layout {
  const WorldLook& look;
  bool mirrored = false;
  float nearInset = 0.f;

  Sprite Art(const std::string& name) const {
    // A bare name belongs to the world's own sheet, and one with a slash to a folder beside the
    // sheets: "Air/Star" becomes "Worlds/Air/Star", while "Far" is looked up under `look.Sheet`.
    return name.find('/') == std::string::npos ? "Worlds/" + look.Sheet + "/" + name : "Worlds/" + name;
  }
  // The lower colour of the sky stands for the horizon, and the plane's share of haze becomes the
  // alpha.
  Color Haze(const Plane& plane) const { return ColorOf(look.SkyBottom).WithAlpha(plane.haze); }
};

Builder Layer(const char* name, float distance) { return Build(name).With<DepthLayer>({.distance = distance}); }

Builder Picture(const char* name, const SpriteRenderer::Settings& settings, const Color& haze) {
  const Builder picture = Build(name).With<SpriteRenderer>(settings);
  // A world's own scenery is baked as hazy as the plane that it stands in. Laid on as a flash, the haze would keep a
  // processor-painted driver from copying the picture a row at a time.
  const Color baked = settings.sprite.Haze();
  // The tolerance is half a step of an eight-bit channel, so a value rounded to such a step still
  // matches: an alpha of 0.13 is 33.15 steps, and 33 is only 0.15 of a step away.
  const auto near = [](float one, float other) { return std::abs(one - other) < 0.5f / 255.f; };
  if (near(baked.r, haze.r) && near(baked.g, haze.g) && near(baked.b, haze.b) && near(baked.a, haze.a)) return picture;
  // The flash goes on after the tint: tinting the haze as well keeps a tinted prop as hazy as it was meant to be.
  const Color tinted = haze * settings.color.WithAlpha(1.f);
  // The tint counts with full alpha, so a half-transparent tint changes the colour of the haze but
  // not its strength.
  return picture.Edit<SpriteRenderer>([&](SpriteRenderer& renderer) { renderer.SetFlash(tinted); });
}

CloudsEffect::Settings Drifting(float speed) {
  // The sign of the speed picks the side to start from: 0.14 runs from -24 to 24, and -0.14 from
  // 24 to -24. Zero has no direction, which is why `Prop` adds the effect only for a drift other
  // than 0.
  const float end = std::copysign(kReach, speed);
  return {.MoveRight = speed > 0.f, .StartPositionX = -end, .EndPositionX = end, .CloudSpeed = std::abs(speed)};
}

// The settings come by value, so the changes here leave the upright picture alone. The order works
// out as 1, below the 80 of the farthest reflected plane, so a reflection never covers a shore or
// a wave in that layer.
Builder Reflection(SpriteRenderer::Settings settings) {
  constexpr float kSquash = 0.3f;
  settings.flipY = true;
  settings.gradient = VerticalGradient{kWhite.WithAlpha(0.f), kWhite.WithAlpha(0.36f)};
  settings.order = SeaOrder(1.f) + 1;
  return Build("Reflection").Scale(1.f, kSquash).With<SpriteRenderer>(settings);
}

Builder Prop(const Layout& layout, const Plane& plane, const SceneryProp& prop) {
  // Mirroring negates the position, the spin and the drift: a prop at 5 that drifts at 0.2 goes to
  // -5 and drifts at -0.2. Bob, rock and pulse swing both ways and stay as they are.
  const float side = layout.mirrored ? -1.f : 1.f;
  // The two flips cancel out: a prop that is already flipped stands unflipped on a mirrored coast.
  const SpriteRenderer::Settings settings{.sprite = layout.Art(prop.Art),
                                          .color = ColorOf(prop.Tint),
                                          .sortingLayer = plane.sortingLayer,
                                          .order = SeaOrder(plane.distance),
                                          .flipX = prop.Flip != layout.mirrored};
  const Builder picture = Picture("Picture", settings, layout.Haze(plane));
  // A period alone moves nothing, so it does not count here. The phase comes from the unmirrored
  // X, which keeps neighbours out of step and a prop alike on both coasts: X of 2 gives 0.74, and
  // X of 5 gives 0.85.
  if (prop.Bob != 0.f || prop.Rock != 0.f || prop.Pulse != 0.f || prop.Spin != 0.f) {
    picture.With<Kit::IdleMotion>({.spin = prop.Spin * side,
                                   .sway = {0.f, prop.Bob},
                                   .rock = prop.Rock,
                                   .pulse = prop.Pulse,
                                   .period = prop.Period,
                                   .phase = Repeat(prop.X * 0.37f, 1.f)});
  }

  // The root has the place, scale and drift, and the picture the idle motion, so neither
  // overwrites the other. The reflection hangs from the root: it drifts along but does not bob or
  // rock.
  const Builder root = Build(prop.Art).At(prop.X * side, prop.Y).Scale(prop.Scale).Child(picture);
  // The reflection starts at the root's origin, so for a prop up in the air it would hang in the
  // sky.
  if (plane.isReflected && prop.Y <= 0.f) root.Child(Reflection(settings));
  if (prop.Drift != 0.f) root.With<CloudsEffect>(Drifting(prop.Drift * side));
  return root;
}

Builder Props(const Layout& layout, const Plane& plane, const std::vector<SceneryProp>& props) {
  const Builder layer = Layer(plane.name, plane.distance);
  for (const SceneryProp& prop : props) layer.Child(Prop(layout, plane, prop));
  return layer;
}

/// The props, each moved that far towards the middle.
std::vector<SceneryProp> DrawnIn(std::vector<SceneryProp> props, float inset) {
  // With an inset of 3.4, a prop at 10 moves to 6.6 and one at -10 to -6.6. One closer than the
  // inset crosses the middle: 2 becomes -1.4. The battle's inset of 0 changes nothing. The list is
  // a copy, so the look keeps its own positions.
  for (SceneryProp& prop : props) prop.X -= std::copysign(inset, prop.X);
  return props;
}

/// A third colour for the sky, low down.
Builder HorizonGlow(const WorldLook& look) {
  // Raised by half its height, the band stands on the horizon and reaches up to 3.6.
  constexpr float kHeight = 3.6f;
  const Color glow = ColorOf(look.Glow);
  return Layer("Glow", 1.f)
      .Child(Build("Band")
                 .At(0.f, kHeight * 0.5f)
                 .With<SpriteRenderer>({.sprite = Sprite::Square(),
                                        .sortingLayer = SortingLayers::Sky,
                                        .size = {2.f * kReach, kHeight},
                                        .gradient = VerticalGradient{glow.WithAlpha(0.f), glow}}));
}

/// Stars come and go where they are, which makes them twinkle.
Builder Stars(const Layout& layout) {
  // The rate is the number of stars divided by their lifetime, so about that many are alive at
  // once: 70 stars need 10 a second. Prewarming fills the sky from the first frame. The field
  // reaches from 3 to 14 above the horizon.
  constexpr float kLifetime = 7.f;
  constexpr float kLowest = 3.f;
  constexpr float kHeight = 11.f;
  return Layer("Stars", 1.f)
      .Child(Build("Field")
                 .At(0.f, kLowest + kHeight * 0.5f)
                 .With<ParticleSystem>({.sprites = {layout.Art("Air/Star")},
                                        .sortingLayer = SortingLayers::Sky,
                                        .rate = layout.look.Stars / kLifetime,
                                        .loop = true,
                                        .shape = EmitterShape::Box(1.5f * kReach, kHeight),
                                        .lifetime = kLifetime,
                                        .size = {0.07f, 0.2f},
                                        .colorOverLife = FadeInAndOut(kWhite),
                                        .worldSpace = false,
                                        .prewarm = true}));
}

/// The endless range on the horizon.
Builder FarShore(const Layout& layout) {
  // The width comes from the sprite, three pictures side by side, so the tiling always ends on a
  // whole one.
  const Sprite range = layout.Art("Far");
  return Layer(kFarPlane.name, kFarPlane.distance)
      .Child(Picture("Range",
                     {.sprite = range,
                      .sortingLayer = kFarPlane.sortingLayer,
                      .size = {3.f * range.WorldSize().x, 0.f},
                      .mode = DrawMode::Tiled,
                      .flipX = layout.mirrored},
                     layout.Haze(kFarPlane)));
}

/// Clouds are spread evenly along the sky, and scattered in height and size by steps that never fall into a pattern.
Builder Clouds(const Layout& layout) {
  const CloudCover& cover = layout.look.Clouds;
  // The bank must stay the layer's first child, because `Scenery` looks it up as `Child(0)`.
  const Builder bank = Build("Bank");
  for (int i = 0; i < cover.Count; ++i) {
    // Cloud 1 gets a height of 0.618 and a size of about 0.89 + 0.19 = 1.08, and sits at 2.9 + 9 ×
    // 0.486, about 7.3. The power of 1.5 gathers more clouds low down. Four clouds stand at -18,
    // -6, 6 and 18. Larger ones also drift faster. `Art` may be empty only when the count is 0,
    // since the index is taken modulo its size.
    const float height = Repeat(i * 0.618f, 1.f);
    const float size = Lerp(0.55f, 1.f, Repeat(i * 0.755f, 1.f)) + 0.3f * height;
    bank.Child(Build("Cloud")
                   .At(Lerp(-kReach, kReach, (i + 0.5f) / cover.Count), 2.9f + 9.f * height * std::sqrt(height))
                   .Scale(size)
                   .With<SpriteRenderer>({.sprite = layout.Art("Air/" + cover.Art[i % cover.Art.size()]),
                                          .sortingLayer = SortingLayers::Sky,
                                          .order = SeaOrder(kCloudDistance),
                                          .gradient = VerticalGradient{ColorOf(cover.Lit), ColorOf(cover.Shaded)}})
                   .With<CloudsEffect>(Drifting(0.14f * size)));
  }
  return Layer("Clouds", kCloudDistance).Child(bank);
}

Builder Weather(const Layout& layout) {
  constexpr float kLifetime = 6.f;
  // As with the stars, count over lifetime keeps about `Count` pieces in the air. The box reaches
  // from the sea up to `Height`. Only the first and last of `Colors` are read, so one entry is
  // enough but an empty list is not allowed.
  const WorldWeather& weather = layout.look.Weather;
  const Builder fall =
      Build("Fall")
          .At(0.f, weather.Height * 0.5f)
          .With<ParticleSystem>({.sprites = {layout.Art("Air/" + weather.Art)},
                                 .sortingLayer = SortingLayers::WaterBack,
                                 .order = SeaOrder(kWeatherDistance),
                                 .rate = weather.Count / kLifetime,
                                 .loop = true,
                                 .shape = EmitterShape::Box(2.f * kReach, weather.Height),
                                 .lifetime = kLifetime,
                                 .speed = {weather.Speed * 0.6f, weather.Speed},
                                 .direction = weather.Direction,
                                 .spread = 30.f,
                                 .size = {weather.Size * 0.5f, weather.Size},
                                 .angle = {0.f, 360.f},
                                 .spin = {-weather.Spin, weather.Spin},
                                 .color = {ColorOf(weather.Colors.front()), ColorOf(weather.Colors.back())},
                                 .sway = 0.25f,
                                 .colorOverLife = FadeInAndOut(kWhite),
                                 .worldSpace = false,
                                 .prewarm = true});
  const Builder layer = Layer("Weather", kWeatherDistance).Child(fall);
  if (weather.Snow) layer.With<SeasonEffects>({.ShowSnow = true, .SnowObjects = {fall.Object()}});
  return layer;
}

Builder Scenery(const Layout& layout) {
  const WorldLook& look = layout.look;
  // Built ahead of the list because the parallax below needs the object too.
  const Builder clouds = Clouds(layout);
  const Builder scenery = Build(look.Name).Children({
      HorizonGlow(look),
      Props(layout, kSkyPlane, look.Sky),
      clouds,
      FarShore(layout),
      Props(layout, kDistantPlane, look.Distant),
      Props(layout, kMiddlePlane, look.Middle),
      Props(layout, kNearPlane, DrawnIn(look.Near, layout.nearInset)),
  });
  if (look.Stars > 0) scenery.Child(Stars(layout));
  // A count of 0, the default, skips the weather, so a look without any can leave its art and
  // colours empty.
  if (look.Weather.Count > 0) scenery.Child(Weather(layout));
  // The clouds swing on a little after the camera has stopped, which sets them free of the land.
  return scenery.With<ParallaxTarget>([&](ParallaxTarget& parallax) {
    // The parallax moves the bank inside the cloud layer, not the layer itself, whose place
    // belongs to its `DepthLayer`.
    parallax._Layers = {{.groupName = "Clouds",
                         .Pivot = clouds.Object()->Child(0),
                         .HorizontalSpeed = 1.5f,
                         .HorizontalRanges = {-0.5f, 0.5f}}};
  });
}

}  // namespace

Builder BattleScenery(const WorldLook& look, Coast coast) {
  return Scenery({.look = look, .mirrored = coast == Coast::Mirrored});
}

Builder MapScenery(const WorldLook& look) {
  // Only the inner object is hidden. `NearbyScenery` sits on the visible wrapper, so it is not
  // switched off together with the scenery that it has to show.
  const Builder scenery = Scenery({.look = look, .nearInset = kMapNearInset}).Named("Scenery").Hidden();
  return Build(look.Name).Child(scenery).With<NearbyScenery>(
      [&](NearbyScenery& nearby) { nearby.scenery = scenery.Object(); });
}

}  // namespace driftshot
