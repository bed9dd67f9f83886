/*
 * Builds the particle effects and the floating plank that come off a raft, with the material index
 * picking the sprites and the dust colour. The helpers at the top return the settings of one kind
 * of particle, and the public functions wrap these in emitters and hang them under a single root.
 * Apart from the chips of a hit, which have fixed counts, the effects scale their bursts or rates
 * by the area they are given. The sinking effect also animates a likeness that its caller hands
 * in, and one shared duration keeps the motion, the boil and the removal together.
 */
#include "scenes/templates/raft/Wreckage.hpp"

#include <fmt/format.h>

#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "raft/RaftNames.hpp"
#include "raft/floating/BuoyanceEffect.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot {
namespace {

using Fx::Emitter;
using Fx::Picture;

// Indexed by material, so the order is tied to the material numbers. `Dust` reads it with `at`,
// which throws for anything outside 0 to 2.
constexpr std::array kDustColours{Color::Hex(0xffffff), Color::Hex(0xf6dfb4), Color::Hex(0xd5dfea)};
constexpr int kMetal = 2;
constexpr Color kAcid = Color::Hex(0xa6f03c);

// `Foundering` ends its curves here, `Boil` runs for as long, and `SinkingEffect` adds its
// aftermath to it. The curves also have fixed keys up to 1.7, so a value at or below that would
// put their keys out of order.
constexpr float kSinkingSeconds = 2.6f;

// The index runs from 0 to 2: `Shards` mixes all three pictures, while `DebrisTemplate` makes its
// plank from the first two.
Sprite Shard(int material, int index) {
  return fmt::format("SpriteBase/RaftParts/Debris_{}_{}", RaftMaterialName(material), index);
}

// These settings carry `destroyWhenDone` because this emitter is the root of both `ChipsEffect`
// and `BreakEffect`; the dust, sparks and shards hang below it without the flag.
ParticleSettings Chips(int material, int count, Vec2 area) {
  return {.sprites = {Picture(fmt::format("Chip{}", RaftMaterialName(material)))},
          .sortingLayer = SortingLayers::Effects,
          .order = 2,
          .burst = count,
          .shape = EmitterShape::Box(area.x, area.y),
          .lifetime = {0.45f, 0.8f},
          .speed = {2.5f, 5.5f},
          .spread = 200.f,
          .size = {0.14f, 0.28f},
          .angle = {0.f, 360.f},
          .spin = {-600.f, 600.f},
          .gravity = 14.f,
          .sizeOverLife = {1.f, 1.f, 1.f, 0.f},
          .destroyWhenDone = true};
}

// The negative gravity lets the dust rise while the chips fall, and the drag soon slows its
// outward push.
ParticleSettings Dust(int material, int count, Vec2 area, RandomRange size) {
  return {.sprites = {Picture("Puff"), Picture("Smoke")},
          .sortingLayer = SortingLayers::Effects,
          .burst = count,
          .shape = EmitterShape::Box(area.x, area.y),
          .lifetime = {0.35f, 0.65f},
          .speed = {0.6f, 2.2f},
          .size = size,
          .angle = {0.f, 360.f},
          .spin = {-60.f, 60.f},
          .color = kDustColours.at(material),
          .gravity = -1.2f,
          .drag = 3.f,
          .sizeOverLife = Ramp<float>::Keyed({{0.f, 0.6f}, {0.2f, 1.f}, {1.f, 0.35f}}),
          .colorOverLife = FadeOut(0.45f)};
}

ParticleSettings Sparks(int count, Vec2 area) {
  return {.sprites = {Picture("Spark")},
          .sortingLayer = SortingLayers::Effects,
          .order = 3,
          .burst = count,
          .shape = EmitterShape::Box(area.x, area.y),
          .lifetime = {0.15f, 0.35f},
          .speed = {4.f, 9.f},
          .size = {0.25f, 0.45f},
          .color = {Palette::Gold, Palette::Cream},
          .gravity = 9.f,
          .sizeOverLife = {1.f, 0.f},
          .faceTravel = true};
}

/// They live long enough to fall from the top row, and the sea in front swallows them.
ParticleSettings Shards(int material, int count, Vec2 area) {
  // They share the plank's sorting layer instead of `Effects`, where the chips and dust are drawn;
  // in front of the sea they could not vanish into it.
  return {.sprites = {Shard(material, 0), Shard(material, 1), Shard(material, 2)},
          .sortingLayer = SortingLayers::FallingInWater,
          .burst = count,
          .shape = EmitterShape::Box(area.x, area.y),
          .lifetime = {1.1f, 1.4f},
          .speed = {2.5f, 6.f},
          .spread = 130.f,
          .size = {0.2f, 0.34f},
          .angle = {0.f, 360.f},
          .spin = {-480.f, 480.f},
          .gravity = 13.f,
          .colorOverLife = FadeOut(0.8f)};
}

/// The end that faces the enemy goes first. The other stands up out of the sea, lingers, and follows.
AnimationClip Foundering(float width) {
  // The hull first tips 3 degrees the other way, then swings back through level to -58.
  const Curve heel = Curve::Smooth({{0.f, 0.f}, {0.25f, 3.f}, {0.9f, -16.f}, {1.7f, -42.f}, {kSinkingSeconds, -58.f}});
  // The last keys grow with the width, because a tilted hull reaches about half its width above
  // its middle and a fixed depth would leave a wide one showing. A hull 4 wide ends 0.5 * 4 + 1 =
  // 3 units down and 0.25 * 4 = 1 unit along.
  const Curve depth =
      Curve::Smooth({{0.f, 0.f}, {0.25f, 0.08f}, {0.9f, -0.1f}, {1.7f, -0.6f}, {kSinkingSeconds, -0.5f * width - 1.f}});
  const Curve slide = Curve::Smooth({{0.f, 0.f}, {1.5f, 0.2f}, {kSinkingSeconds, 0.25f * width}});
  return {kSinkingSeconds, false, {{"", Channel::Angle, heel}, {"", Channel::Y, depth}, {"", Channel::X, slide}}};
}

// Gravity is tied to the speed, so a particle thrown straight up at full speed turns after speed /
// (2 * speed) = 0.5 seconds, however fast the boil is. Only the height changes.
ParticleSettings Boil(std::string_view picture, float width, float rate, RandomRange size, float speed) {
  return {.sprites = {Picture(picture)},
          .rate = rate,
          .duration = kSinkingSeconds,
          .shape = EmitterShape::Box(width, 0.15f),
          .lifetime = {0.4f, 0.8f},
          .speed = {0.3f * speed, speed},
          .spread = 50.f,
          .size = size,
          .color = Fx::kSpray,
          .gravity = 2.f * speed,
          .sizeOverLife = Fx::Swell()};
}

}  // namespace

Builder ChipsEffect(int material) {
  const Vec2 spot(0.15f);
  const Builder effect = Emitter(fmt::format("BrokenPieces{}", RaftMaterialName(material)), Chips(material, 7, spot))
                             .Child(Emitter("Dust", Dust(material, 3, spot, {0.3f, 0.5f})));
  return material == kMetal ? effect.Child(Emitter("Sparks", Sparks(7, spot))) : effect;
}

Builder BreakEffect(int material, Vec2 area) {
  // Counts the cells that the bursts are multiplied by. A piece lower than one cell counts as a
  // full cell high, and the 0.25 keeps a slight excess from adding another: 1.2 by 1 gives 0.95,
  // so 1 cell, and 2 by 1 gives 1.75, so 2 cells, with 16 chips, 14 puffs and 12 shards.
  const int cells = CeilToInt(area.x * std::max(area.y, 1.f) - 0.25f);
  // Spawning in the inner three quarters keeps the burst from starting right at the edges, as the
  // particles spread outwards anyway.
  const Vec2 core = area * 0.75f;
  const Builder effect =
      Emitter(fmt::format("Explosion{}", RaftMaterialName(material)), Chips(material, 8 * cells, core))
          .Child(Emitter("Dust", Dust(material, 7 * cells, core, {0.7f, 1.25f})))
          .Child(Emitter("Shards", Shards(material, 6 * cells, core)));
  return material == kMetal ? effect.Child(Emitter("Sparks", Sparks(8 * cells, core))) : effect;
}

Builder SinkingEffect(int material, Vec2 area, const Builder& likeness, bool mirrored) {
  // The boil emits until the hull is gone and its particles live up to 0.8 seconds more, so one
  // extra second lets the last of them finish before the whole effect goes, 3.6 seconds after its
  // start.
  constexpr float kAftermath = 1.f;
  const int planks = CeilToInt(area.x);
  // The mirroring sits on a parent of the animated likeness, so it flips the heel and the slide
  // along with the picture. A scale on the likeness itself would leave the motion facing the same
  // way.
  const Builder wreck = Build("Facing")
                            .Scale(mirrored ? -1.f : 1.f, 1.f)
                            .Child(likeness.With<Animator>({Animator::Playing(Foundering(area.x))}));
  // A sibling of the wreck, so the foam stays level while the hull tilts. The height turns the sea
  // level into an offset from the deck, and the two splashes mark the hull's ends.
  const Builder waterline =
      Build("Waterline")
          .At(0.f, kSeaLevel - kRightDeck.y)
          .Children({Emitter("Foam", Boil("Puff", 0.6f * area.x, 30.f, {0.3f, 0.6f}, 0.6f)),
                     Emitter("Bubbles", Boil("Bubble", 0.6f * area.x, 18.f, {0.14f, 0.34f}, 2.5f)),
                     SmallSplash().At(-0.5f * area.x, 0.f), SmallSplash().At(0.5f * area.x, 0.f)});
  return Fx::Effect("SinkingHull", kSinkingSeconds + kAftermath,
                    {wreck, waterline, Emitter("Chips", Chips(material, 3 * planks, area)),
                     Emitter("Shards", Shards(material, 2 * planks, area))});
}

Builder AcidEffect(Vec2 area) {
  const EmitterShape shape = EmitterShape::Box(area.x * 0.7f, area.y * 0.6f);
  // Both emitters use this rate, so an area 2 wide gives 3 + 1.5 * 2 = 6 blobs and 6 fumes a
  // second.
  const float rate = 3.f + 1.5f * area.x;
  // The blobs move with the raft because they are not in world space, and the prewarm makes the
  // acid look settled as soon as it is shown. Both emitters loop, so the effect goes on until
  // something hides or removes it.
  return Emitter("AcidEffect", {.sprites = {Picture("AcidBlob")},
                                .sortingLayer = SortingLayers::Boat,
                                .order = 6,
                                .rate = rate,
                                .loop = true,
                                .shape = shape,
                                .lifetime = {0.9f, 1.4f},
                                .size = {0.2f, 0.36f},
                                .gravity = 0.3f,
                                .sizeOverLife = {0.f, 1.f, 1.f, 0.8f, 0.f},
                                .worldSpace = false,
                                .prewarm = true})
      .Child(Emitter("Fumes", {.sprites = {Picture("Bubble"), Picture("Puff")},
                               .sortingLayer = SortingLayers::Effects,
                               .rate = rate,
                               .loop = true,
                               .shape = shape,
                               .lifetime = {0.7f, 1.1f},
                               .size = {0.12f, 0.26f},
                               .color = kAcid,
                               .gravity = -1.3f,
                               .sway = 0.06f,
                               .colorOverLife = FadeOut(0.4f)}))
      .Hidden();
}

Builder DebrisTemplate(int material) {
  // The negated index draws shard 1 behind shard 0.
  const auto shard = [material](int index) {
    return Build("Shard").With<SpriteRenderer>(
        {.sprite = Shard(material, index), .sortingLayer = SortingLayers::FallingInWater, .order = -index});
  };
  const Builder front = shard(0).Scale(1.15f);
  const Builder back = shard(1).At(0.07f, 0.27f).Angle(-24.f).Scale(0.9f);
  return Build(fmt::format("FloatRaftPiece{}", RaftMaterialName(material)))
      .Tag(Tags::FloatRaftPieces)
      .Layer(Layers::Debris)
      // Without so much drag its opening spin would stand it on end, which stops it dead in mid-air.
      .With<Body>({.mass = 5.f, .drag = 1.3f, .angularDrag = 40.f})
      .With<BoxCollider>({.size = {0.25f, 0.85f}})
      .With<BuoyanceEffect>([&](BuoyanceEffect& plank) {
        // The effect is given both renderers, so the two shards have to be built before this setup
        // and be the same ones that become children below.
        plank.PieceSprites = {front.Get<SpriteRenderer>(), back.Get<SpriteRenderer>()};
        plank.MinWaterLevel = -0.8f;
        plank.BuoyancePower = 200.f;
        // Unlike the fall and rotation curves, this one does not start from zero: it gives 0.15 at
        // 0 and, halfway to the next key, 0.325 at 0.15.
        plank.BuoyanceCurve = Curve::Linear({{0.f, 0.15f}, {0.3f, 0.5f}, {1.f, 1.f}});
        plank.AddFallForce_WaterLevel = 0.5f;
        plank.FallPower = 90.f;
        plank.FallCurve = Curve::Linear({{0.f, 0.f}, {1.f, 1.f}});
        plank.RotationPower = 30.f;
        plank.RotationCurve = Curve::Linear({{0.f, 0.f}, {0.5f, 0.8f}, {1.f, 1.f}});
      })
      .Children({front, back});
}

}  // namespace driftshot
