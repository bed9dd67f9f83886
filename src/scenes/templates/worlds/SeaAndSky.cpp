/*
 * Builds the sky and the layered sea for the battle and for the home screen. Tiled strips of waves
 * are joined into pieces that move as one, and the pieces into the middle and front water, with
 * plain fills behind and below. `SeaOrder` turns a row's distance into its sorting order, so
 * within a layer the nearer water covers the farther. The parts that take a world's colours are
 * handed to a `WaterColor` on the sea's root.
 */
#include "scenes/templates/worlds/SeaAndSky.hpp"

#include "core/Layers.hpp"
#include "data/design/WorldMap_SO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "effects/scenery/Perspective.hpp"
#include "effects/scenery/SceneMapLoader.hpp"
#include "effects/scenery/SceneSounds.hpp"
#include "effects/scenery/WaterColor.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {
namespace {

using Band = ViewFill::Band;

/// The width of every pattern of the sea, and how many of them cover the widest view.
constexpr float kTile = 8.f;
// A strip is 8 times 10, or 80 units wide.
constexpr float kTiles = 10.f;
/// How far below the waterline the front water has become opaque.
constexpr float kClearDepth = 2.f;
// White without opacity, not a clear black, so that a blend between it and white changes in
// opacity alone and never turns grey.
constexpr Color kUnseen = kWhite.WithAlpha(0.f);

/// One row of waves.
struct Row {
  float distance;
  /// Tiles a second; neighbouring rows run against each other.
  float flow;
  /// Far waves are flatter.
  float height = 1.f;
  // A negative lift sinks the row, which is how `Undertow` places its water below the surface.
  float lift = 0.f;
  float opacity = 1.f;
  std::string_view layer = SortingLayers::WaterBack;
};

SpriteRenderer::Settings Pattern(const char* name, const Row& row, float flow) {
  // Both ends of the gradient get this same value, so it serves as plain opacity: 0.45 stays 0.45
  // from top to bottom.
  const Color strength = kWhite.WithAlpha(row.opacity);
  return {.sprite = std::string("Worlds/Sea/") + name,
          .sortingLayer = row.layer,
          .order = SeaOrder(row.distance),
          .size = {kTile * kTiles, 0.f},
          .mode = DrawMode::Tiled,
          .scrollSpeed = {flow, 0.f},
          .gradient = VerticalGradient{strength, strength}};
}

Builder Strip(const char* name, const Row& row, float flow, float y = 0.f) {
  return Build(name).At(0.f, y).With<SpriteRenderer>(Pattern(name, row, flow));
}

/// The base of a piece of water, which carries its other sprites along.
Builder Piece(const char* name, const Row& row) {
  // Only the base has a `DepthLayer`; strips added as its children follow it and need none. The
  // repeat is one tile because a pattern shifted by its own width of 8 looks unchanged.
  return Strip(name, row, row.flow)
      .With<DepthLayer>(
          {.distance = row.distance, .repeat = kTile, .lift = row.lift, .height = row.height, .heave = 0.035f});
}

// The strips run at different speeds over the same base, so the water never moves as one flat
// picture. With a flow of 0.015, the troughs go at -0.009 and the glints at -0.006, against the
// swell.
Builder MidPiece(const Row& row) {
  return Piece("Swell", row)
      .Children({
          Strip("Trough", row, row.flow * -0.6f, -0.3f),
          Strip("Ripples", row, row.flow),
          Strip("Glints", row, row.flow * -0.4f, 0.12f),
      });
}

/// The water that the rafts sit in: clear at the top, so that hulls and sharks show through.
Builder Surface() {
  const Row row{.distance = 0.f, .flow = 0.045f, .layer = SortingLayers::WaterFront};
  // The fade spans from 0.2 to 2.1 below the waterline: 1.9 high, centred at -1.15. It ends 0.1
  // past `kClearDepth`, the depth that the bottom fill is given, so that no seam shows between the
  // two.
  constexpr float kFadeFrom = 0.2f;
  constexpr float kFadeTo = kClearDepth + 0.1f;
  const Builder fade = Build("Fade")
                           .At(0.f, -(kFadeFrom + kFadeTo) * 0.5f)
                           .With<SpriteRenderer>({.sprite = Sprite::Square(),
                                                  .sortingLayer = row.layer,
                                                  .order = SeaOrder(row.distance),
                                                  .size = {kTile * kTiles, kFadeTo - kFadeFrom},
                                                  .gradient = VerticalGradient{kUnseen, kWhite}});
  return Piece("Wave", row).Children({fade, Strip("Foam", row, row.flow)});
}

/// Light and shade that roll by under the surface.
Builder Undertow(float depth, float flow, float opacity) {
  const Row row{.distance = 0.f, .flow = flow, .lift = -depth, .opacity = opacity, .layer = SortingLayers::WaterFront};
  return Piece("Swell", row).Children({Strip("Trough", row, -flow, -0.45f), Strip("Bubbles", row, flow * 0.5f, -0.2f)});
}

// The square gets no size here; its extent is left to `ViewFill`, which is given the band and the
// depth.
Builder Fill(const char* name, Band band, float depth, std::string_view layer, VerticalGradient gradient) {
  return Build(name)
      .With<SpriteRenderer>({.sprite = Sprite::Square(), .sortingLayer = layer, .gradient = gradient})
      .With<ViewFill>({.band = band, .depth = depth});
}

Builder Sky() {
  // The colours are read while the sky is being built, so the manager must already have its
  // `WorldMapSO` by then.
  return Fill("Sky", Band::Sky, 0.f, SortingLayers::Sky, {}).With<SkyPainter>([](SkyPainter& painter) {
    painter.colors = WorldMapManager::Instance().WorldMapSO->SkyMaterial;
  });
}

Builder Sea() {
  const Builder back = Fill("BackWater", Band::Shallows, kClearDepth, SortingLayers::WaterBack, {});
  const Builder backFade = Fill("BackWaterFade", Band::OpenSea, 0.f, SortingLayers::WaterBack, {kWhite, kUnseen});
  const Builder bottom =
      Fill("BotWater", Band::Depths, kClearDepth, SortingLayers::WaterFront, {kWhite, Color::Hex(0xb4bcd8)});
  // `Fill` takes no order, so it is set afterwards. `SeaOrder(0)` is 1000, level with the front
  // rows, which share this layer.
  bottom.Get<SpriteRenderer>()->SetSortingOrder(SeaOrder(0.f));
  // From far to near, the rows get the orders 280, 540 and 800. Each nearer row is taller and more
  // opaque, and runs against the one behind it.
  const Builder middle = Build("MidWater")
                             .Children({
                                 MidPiece({.distance = 0.72f, .flow = -0.008f, .height = 0.35f, .opacity = 0.45f}),
                                 MidPiece({.distance = 0.46f, .flow = 0.015f, .height = 0.55f, .opacity = 0.55f}),
                                 MidPiece({.distance = 0.2f, .flow = -0.03f, .height = 0.8f, .opacity = 0.7f}),
                             });
  const Builder front =
      Build("FrontWater").Children({Surface(), Undertow(0.7f, -0.022f, 0.42f), Undertow(1.9f, 0.014f, 0.16f)});
  return Build("Sea").Children({back, backFade, middle, bottom, front}).With<WaterColor>([&](WaterColor& water) {
    water.FrontWaterContainer = front.Object();
    water.MidWaterContainer = middle.Object();
    bottom.Into(water.BotWater);
    back.Into(water.BackWater);
    backFade.Into(water.BackWaterFade);
  });
}

}  // namespace

Builder BattleBackdrop() {
  // Kept in a local because the loader needs the sea's `WaterColor` as well as the backdrop needs
  // the child.
  const Builder sea = Sea();
  return Build("Backdrop")
      .Children({Sky(), sea})
      .With<SceneMapLoader>([&](SceneMapLoader& loader) { sea.Into(loader._WaterColor); })
      .With<EnviromentSounds>();
}

// Without a `SceneMapLoader`, nothing in this backdrop brings scenery or water colours by itself.
Builder HomeBackdrop() { return Build("Backdrop").Children({Sky(), Build("MapAssetsPivot").Child(Sea())}); }

}  // namespace driftshot
