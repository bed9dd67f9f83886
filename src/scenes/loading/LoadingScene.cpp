/*
 * Composes the loading scene: a sea with two rafts, a logo, and a bar with its percentage, beside
 * the camera, the long-lived managers, the preview stage and the fader. Small helpers turn sprites
 * into placed pictures, and larger ones group these into the distance and the sea. LoadingCanvas
 * stacks the groups and hands the bar's parts to the `LoadingScreen` component.
 */
#include "scenes/loading/LoadingScene.hpp"

#include "core/loading/LoadingScreen.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/battle/Arena.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/loading/GameRoot.hpp"

namespace driftshot {

namespace {

using Kit::IdleMotion;
using Kit::Wave;

constexpr float kCameraSize = 6.f;
/// Heights above the foot of the screen.
constexpr float kHorizon = 400.f;
// The rafts' moorings stand at this height, below the horizon.
constexpr float kDeck = 308.f;

/// A picture with its own pivot at an offset from a point of its parent.
Builder Prop(const Sprite& sprite, Vec2 anchor, Vec2 offset, float scale = 1.f) {
  // Both anchors are the same point, so the picture keeps its size whatever the size of its
  // parent.
  return Kit::Picture(std::string(sprite.Name()), {anchor, anchor, sprite.Pivot(), offset, sprite.Size() * scale},
                      sprite);
}

/// A piece of a raft, whose position is counted in cells from the middle of the deck.
Builder Aboard(const Sprite& sprite, float column, float row) {
  constexpr float kUnitsPerWorldUnit = 110.f;
  constexpr Vec2 kCell{1.1f, 0.9f};
  // World size over sprite size cancels the sprite's resolution, so pieces drawn at different
  // resolutions still fit together. A sprite 200 wide that covers 1.1 world units gets 110 * 1.1 /
  // 200 = 0.605, and is shown 121 wide.
  const float scale = kUnitsPerWorldUnit * sprite.WorldSize().x / sprite.Size().x;
  // Column 1.5 and row 0.5 give an offset of 1.5 * 1.1 * 110 = 181.5 across and 0.5 * 0.9 * 110 =
  // 49.5 up.
  return Prop(sprite, Vec2(0.5f), Vec2(column, row) * kCell * kUnitsPerWorldUnit, scale);
}

Builder Cloud(Vec2 anchor, float scale, float phase) {
  // The sway shrinks with the cloud, so that a small one seems farther off: 50 units at full
  // scale, 18 at 0.36.
  return Prop("Loading/Sea/Cloud", anchor, Vec2(0.f), scale)
      .With<IdleMotion>({.sway = {50.f * scale, 0.f}, .period = 16.f, .phase = phase});
}

// Listed from back to front. The sky ends at the horizon, just where the far sea begins.
Builder Distance() {
  return Kit::Box("Distance")
      .Children({
          Kit::Wash("Sky", Stretch(0, 0, 0, kHorizon), kWhite, "Loading/Sea/Sky"),
          Prop("Loading/Sea/Sun", {0.86f, 0.84f}, Vec2(0.f)),
          Cloud({0.11f, 0.85f}, 1.f, 0.f),
          Cloud({0.94f, 0.76f}, 0.85f, 0.4f),
          Cloud({0.37f, 0.5f}, 0.36f, 0.7f),
          Prop("Loading/Sea/Hills", {0.06f, 0.f}, {0, kHorizon + 96}),
          Prop("Loading/Sea/Hills", {0.95f, 0.f}, {0, kHorizon + 106}, 1.1f).Scale(-1.f, 1.f),
          Prop("Loading/Sea/Island", {0.5f, 0.f}, {0, kHorizon + 86}, 0.58f),
          Kit::Wash("FarSea", BottomBand(kHorizon), Color::Hex(0x63d5e8)),
      });
}

/// A captain behind a row of boxes, facing right.
Builder Raft(float x, std::string_view material, const Sprite& captain, const Sprite& sticker) {
  // The material becomes part of each name, as in "Box_Wood_1x1", so it needs a picture for every
  // piece used here and a hull.
  const Sprite box = fmt::format("SpriteBase/RaftPieces/Box_{}_1x1", material);
  const Sprite tallBox = fmt::format("SpriteBase/RaftPieces/Box_{}_1x2", material);
  const Sprite slope = fmt::format("SpriteBase/RaftPieces/Triangle_{}_Right", material);
  const Builder load = Kit::Box("Raft").Children({
      Kit::Picture("Captain", Bottom(0, 80).Size(captain.Size() * 0.68f), captain),
      Aboard(tallBox, -1.5f, 0.5f),
      Aboard(box, -0.5f, 0.5f),
      Aboard(box, 0.5f, 0.5f),
      Aboard(slope, 1.5f, 0.5f),
      Aboard(sticker, 0.5f, 0.5f),
      Aboard(fmt::format("SpriteBase/Hulls/{}_S", material), 0, 0),
  });
  // A raft left of the middle keeps its direction and one on the right is mirrored, so the two
  // face each other. The mirroring sits on the mooring and the motion on its child, which leaves
  // the motion's own values alike for both but for the phase.
  return Kit::Box("Mooring", Bottom(x, kDeck).Size(0.f))
      .Scale(x < 0.f ? 1.f : -1.f, 1.f)
      .Child(load.With<IdleMotion>({.sway = {0.f, 8.f}, .rock = 1.6f, .phase = x < 0.f ? 0.f : 0.4f}));
}

Builder Sea() {
  // The rafts and the fin stand between the two waves, so the front one covers their lower edges.
  return Kit::Box("Sea").Children({
      Wave("Loading/Sea/BackWave", 352, -0.05f, 0.5f),
      Raft(-590, "Wood", "SpriteBase/Guides/Guide1", "SpriteBase/Stickers/LIFEBUOY"),
      Raft(590, "Metal", "SpriteBase/Guides/Guide2", "SpriteBase/Stickers/SKULL"),
      Prop("SpriteBase/Shark/Fin", {0.5f, 0.f}, {0, 246}, 1.4f)
          .With<IdleMotion>({.sway = {130.f, 0.f}, .period = 9.f, .phase = 0.78f}),
      Wave("Loading/Sea/FrontWave", 296, 0.09f, 0.f),
  });
}

Builder LoadingCanvas() {
  // `Link` fills these two while the children are built. `LoadingScreen` therefore has to be added
  // after `Children`, and its setup has to run before this function returns, as it captures them
  // by reference.
  Ref<Image> fill;
  Ref<Label> percent;
  return Kit::ScreenCanvas("LoadingScreen")
      .Children({
          Distance(),
          Sea(),
          Prop("SpriteBase/Logo", {0.5f, 0.765f}, Vec2(0.f), 0.92f)
              .With<IdleMotion>({.sway = {0.f, 7.f}, .pulse = 0.008f, .period = 4.f}),
          Kit::Text("Caption", Bottom(0, 136).Size(900, 56), Loc("LOADING_Caption"), Kit::Display(40)),
          Kit::Bar("Bar", Bottom(0, 56).Size(980, 70), Tone::Gold).Link("Fill", fill).Link("Text", percent),
      })
      .With<LoadingScreen>([&](LoadingScreen& screen) {
        screen.loadBar = fill;
        screen.percentText_UI = percent;
      });
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
  scene.Add(MainCamera(kCameraSize));
  scene.Add(GameRoot());
  scene.Add(PreviewStage());
  scene.Add(LoadingCanvas());
  scene.Add(SceneFader());
}

}  // namespace driftshot
